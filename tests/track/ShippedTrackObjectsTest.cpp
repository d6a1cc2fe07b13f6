// The shipped black-hole and tunnel objects load whole and fit where their items put them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TrackFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace e = engine;

namespace {

class ShippedTrackObjectsTest : public trackfakes::TrackTest {
protected:
    // The object's children, each with a loaded mesh and material; answers the child named `name`.
    e::Transform* Part(e::GameObject* obj, const std::string& name) {
        e::Transform* found = nullptr;
        for (int i = 0; i < obj->transform()->childCount(); ++i) {
            e::Transform* child = obj->transform()->GetChild(i);
            const auto* filter = child->gameObject()->GetComponent<e::MeshFilter>();
            const auto* renderer = child->gameObject()->GetComponent<e::MeshRenderer>();
            EXPECT_TRUE(filter && filter->sharedMesh() && filter->sharedMesh()->vertexCount() > 0) << child->name();
            EXPECT_TRUE(renderer && renderer->sharedMaterial()) << child->name();
            if (child->name() == name) found = child;
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static e::Bounds MeshBounds(e::Transform* part) {
        return part->gameObject()->GetComponent<e::MeshFilter>()->sharedMesh()->bounds();
    }
    // The smallest distance of a vertex from the track axis.
    static float InnerRadius(e::Transform* part) {
        float r = 1e9f;
        for (const e::Vector3& v : part->gameObject()->GetComponent<e::MeshFilter>()->sharedMesh()->vertices())
            r = std::min(r, std::hypot(v.x, v.y));
        return r;
    }
};

TEST_F(ShippedTrackObjectsTest, TunnelRunsSixtyUnitsAlongTheTrackFromItsOrigin) {
    items();
    for (const char* name : {"SceneObj/TimeTunnel", "SceneObj/Blackhole"})
        EXPECT_FALSE(mLog.Contains(std::string("\"") + name + "\" is missing")) << name;
    e::GameObject* tunnel = items()->GetObj(ItemType::TimeTunnel);
    e::Transform* shell = Part(tunnel, "Shell");
    Part(tunnel, "Rib");
    ASSERT_NE(shell, nullptr);
    const e::Bounds b = MeshBounds(shell);
    EXPECT_NEAR(b.min().z, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().z, 60.0f, 1e-4f) << "the tunnel item's m_length";
    EXPECT_GT(InnerRadius(shell), 1.3f + 0.5f + 1.0f) << "wide of the spiral band and the runner";
}

TEST_F(ShippedTrackObjectsTest, BlackHoleMarkerLeavesTheTrackClear) {
    e::GameObject* hole = items()->GetObj(ItemType::BlackHoleRing);
    e::Transform* disc = Part(hole, "Disc");
    e::Transform* rim = Part(hole, "Rim");
    ASSERT_TRUE(disc && rim);
    // Clear of the rings and of the spiral band (outer radius 1.3 + 0.5).
    EXPECT_GT(InnerRadius(disc), 1.3f + 0.5f);
    EXPECT_GT(InnerRadius(rim), 1.3f + 0.5f);
    EXPECT_LT(MeshBounds(disc).size().z, 0.05f) << "a flat marker across the track";
}

}  // namespace
