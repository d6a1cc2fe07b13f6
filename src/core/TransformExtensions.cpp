#include "core/TransformExtensions.h"

#include "core/TransformExtension.h"

void TransformExtensions::SetPosition(engine::Transform* t, engine::Vector3 pos, Space space) {
    if (space == Space::Self) t->SetLocalPosition(pos);
    else t->SetPosition(pos);
}

void TransformExtensions::SetX(engine::Transform* t, float value) { TransformExtension::SetPosX(t, value); }

void TransformExtensions::SetY(engine::Transform* t, float value) { TransformExtension::SetPosY(t, value); }

void TransformExtensions::SetLocalX(engine::Transform* t, float value) { TransformExtension::SetLocalPosX(t, value); }

void TransformExtensions::SetLocalY(engine::Transform* t, float value) { TransformExtension::SetLocalPosY(t, value); }

void TransformExtensions::SetLocalZ(engine::Transform* t, float value) { TransformExtension::SetLocalPosZ(t, value); }

void TransformExtensions::SetScaleX(engine::Transform* t, float value) {
    auto s = t->localScale();
    s.x = value;
    t->SetLocalScale(s);
}

void TransformExtensions::SetScaleY(engine::Transform* t, float value) {
    auto s = t->localScale();
    s.y = value;
    t->SetLocalScale(s);
}

void TransformExtensions::SetRotation(engine::Transform* t, engine::Vector3 rot, Space space) {
    if (space == Space::Self) t->SetLocalEulerAngles(rot);
    else t->SetEulerAngles(rot);
}

float TransformExtensions::GetRotation2D(const engine::Transform* t, Space space) {
    float z = (space == Space::Self ? t->localEulerAngles() : t->eulerAngles()).z;
    return z >= 180.0f ? z - 360.0f : z;
}

void TransformExtensions::SetRotation2D(engine::Transform* t, float rot, Space space) {
    SetRotation(t, {0.0f, 0.0f, rot}, space);
}
