/*
 * Computes world poses from a tree of transforms that stores only local values, and lays out
 * rectangles against their parents. Point conversion, world position and the matrix use FillChain,
 * which gathers the path to the root in a per-thread buffer that they then fold over; rotation and
 * scale recurse through the parents instead. No world value is cached, so a change to a parent
 * shows in its descendants on the next read. World setters convert into the parent's space and end
 * in the local fields. SetParent relinks the tree and can restore the pose it measured beforehand.
 */
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// A rect's position is derived from its anchors and its parent's rect, so it can move when the
// parent is resized.
Vector3 Transform::localPosition() const {
    if (!mIsRect) return mLocalPosition;
    auto* self = static_cast<const RectTransform*>(this);
    return self->LocalPositionIn(self->ParentRect());
}

void Transform::SetLocalPosition(Vector3 p) {
    if (!mIsRect) {
        mLocalPosition = p;
        return;
    }
    // The reverse of LocalPositionIn: only the offset from the anchor reference is stored. With
    // the reference at x = -50, a local x of 10 is kept as an anchored x of 60.
    auto* self = static_cast<RectTransform*>(this);
    Vector2 ref = self->AnchorReference();
    self->mAnchoredPosition = {p.x - ref.x, p.y - ref.y};
    self->mLocalZ = p.z;
}

namespace {
// The chain from a transform up to its root with each one's local position, reused between calls.
struct Chain {
    std::vector<const Transform*> links;
    std::vector<Vector3> locals;
};
// Each FillChain on a thread overwrites this, so a returned chain is good only until the next
// FillChain on that thread.
thread_local Chain tChain;
}  // namespace

// One walk up and one down: each rect on the chain is computed once, so deep interface trees cost linear
// time instead of recomputing every parent rect at every level.
const void* Transform::FillChain() const {
    Chain& c = tChain;
    c.links.clear();
    for (const Transform* t = this; t; t = t->mParent) c.links.push_back(t);
    c.locals.resize(c.links.size());
    Rect parentRect;
    bool parentIsRect = false;
    // Root first, since a rect's size depends on its parent's. A plain transform clears
    // parentIsRect, so a rect below it is laid out against an empty rect, just as ParentRect does.
    for (size_t i = c.links.size(); i-- > 0;) {
        const Transform* t = c.links[i];
        if (t->mIsRect) {
            auto* rt = static_cast<const RectTransform*>(t);
            const Rect pr = parentIsRect ? parentRect : Rect{};
            c.locals[i] = rt->LocalPositionIn(pr);
            parentRect = rt->RectIn(pr);
            parentIsRect = true;
        } else {
            c.locals[i] = t->mLocalPosition;
            parentIsRect = false;
        }
    }
    return &c;
}

Vector3 Transform::ApplyChain(const void* chain, Vector3 p, size_t from) {
    const Chain& c = *static_cast<const Chain*>(chain);
    // Link 0 is the transform itself, so the point moves outwards: scale, rotate and offset at
    // each level up to the root.
    for (size_t i = from; i < c.links.size(); ++i)
        p = c.locals[i] + c.links[i]->mLocalRotation * Vector3::Scale(c.links[i]->mLocalScale, p);
    return p;
}

Vector3 Transform::TransformPoint(Vector3 p) const { return ApplyChain(FillChain(), p); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Chain& c = *static_cast<const Chain*>(FillChain());
    // A zero scale has no inverse; that axis comes out as 0 instead of infinity.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    // Undoes ApplyChain in the opposite order, from the root inwards, and at each level offset
    // first, scale last.
    for (size_t i = c.links.size(); i-- > 0;) {
        const Transform* t = c.links[i];
        const Vector3 v = Quaternion::Inverse(t->mLocalRotation) * (p - c.locals[i]);
        p = {v.x * inv(t->mLocalScale.x), v.y * inv(t->mLocalScale.y), v.z * inv(t->mLocalScale.z)};
    }
    return p;
}

Vector3 Transform::position() const {
    const void* chain = FillChain();
    // A transform's own rotation and scale do not move its origin, so the walk starts from its
    // local position and applies the parents from link 1 on.
    return ApplyChain(chain, static_cast<const Chain*>(chain)->locals[0], 1);
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(mParent ? mParent->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    return mParent ? (mParent->rotation() * mLocalRotation).normalized() : mLocalRotation;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for local. Normalizing keeps rounding errors from building up over
    // repeated calls.
    mLocalRotation = mParent ? (Quaternion::Inverse(mParent->rotation()) * q).normalized() : q.normalized();
}

// Multiplies per axis and ignores rotation, so it is only approximate when a rotated child sits
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return mParent ? Vector3::Scale(mParent->lossyScale(), mLocalScale) : mLocalScale;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
    Quaternion r = Quaternion::Euler(euler);
    // Multiplying on the left turns about the world axes, on the right about the transform's own
    // axes.
    if (worldSpace) SetRotation(r * rotation());
    else mLocalRotation = (mLocalRotation * r).normalized();
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the pivot point and the orientation get the same turn: at (1,0,0), 180
    // degrees about y through the origin leads to (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Chain& c = *static_cast<const Chain*>(FillChain());
    Matrix4x4 m;
    for (size_t i = c.links.size(); i-- > 0;)
        m = m * Matrix4x4::TRS(c.locals[i], c.links[i]->mLocalRotation, c.links[i]->mLocalScale);
    return m;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 dir = worldPoint - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // left alone.
    if (dir.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->mParent) t = t->mParent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return mChildren[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!mParent) {
        // Roots have no shared child list, so the index is the number of parentless objects that
        // come earlier in World::All().
        int i = 0;
        for (GameObject* go : World::All()) {
            if (go->transform() == this) return i;
            if (!go->transform()->parent()) ++i;
        }
        return 0;
    }
    auto& s = mParent->mChildren;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& s = mParent->mChildren;
    // Removed before clamping, so the index refers to the list without this transform: moving A to
    // 2 in [A,B,C] leaves [B,C], and inserting at 2 gives [B,C,A].
    std::erase(s, this);
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size still counts this transform and is one too high; SetSiblingIndex clamps it to the
    // end.
    if (mParent) SetSiblingIndex(static_cast<int>(mParent->mChildren.size()));
}

// A transform counts as a child of itself, which is how SetParent also refuses a transform as its
// own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->mParent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both mean "a/b" from this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = cur->mParent;
        } else {
            for (Transform* c : cur->mChildren) {
                if (!c->IsDestroying() && c->gameObject()->name() == part) {
                    next = c;
                    break;
                }
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    // A path that ends where it started, such as "" or "a/..", counts as not found.
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
    // A copy, because each SetParent erases an entry from mChildren during the loop.
    auto children = mChildren;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make a transform a child of its own descendant.");
        return;
    }
    // The world pose has to be read before relinking; afterwards the same calls would measure it
    // under the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    GameObject* go = gameObject();
    // Also read before unlinking, since root() would then be this transform. Attaching does not
    // write mScene, so a child's own value may differ from its root's.
    int sceneOfRoot = root()->gameObject()->mScene;
    if (mParent) std::erase(mParent->mChildren, this);
    mParent = parent;
    if (parent) {
        parent->mChildren.push_back(this);
    } else {
        go->mScene = sceneOfRoot;  // a detached object stays in the scene it was in
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // Under a parent scale of 4, a world scale of 2 becomes 0.5 locally. A parent scale of 0
        // can't be divided out, so the world value is stored as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        mLocalScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Runs after relinking; an object without a parent is treated as having an active one.
    World::UpdateHierarchyActive(go, parent ? parent->gameObject()->activeInHierarchy() : true);
}

// ---------------------------------------------------------------- RectTransform

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    return p && p->isRectTransform() ? static_cast<const RectTransform*>(p)->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& pr) const {
    // Anchors that are apart stretch the rect with its parent: a 200 wide parent, anchors 0 to 1
    // and a size delta of -20 give 180. The result is relative to the pivot, so a pivot of 0.5
    // puts its x at -90.
    const float w = mSizeDelta.x + pr.width * (mAnchorMax.x - mAnchorMin.x);
    const float h = mSizeDelta.y + pr.height * (mAnchorMax.y - mAnchorMin.y);
    return {-mPivot.x * w, -mPivot.y * h, w, h};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    // The pivot picks the point between the anchors: with anchors 0.25 and 0.75 and a pivot of 0,
    // a parent from -100 to 100 gives -50.
    const float ax = mAnchorMin.x + (mAnchorMax.x - mAnchorMin.x) * mPivot.x;
    const float ay = mAnchorMin.y + (mAnchorMax.y - mAnchorMin.y) * mPivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentRect()); }

Vector3 RectTransform::LocalPositionIn(const Rect& parentRect) const {
    const Vector2 ref = AnchorReferenceIn(parentRect);
    return {ref.x + mAnchoredPosition.x, ref.y + mAnchoredPosition.y, mLocalZ};
}

Vector2 RectTransform::offsetMin() const {
    return {mAnchoredPosition.x - mSizeDelta.x * mPivot.x, mAnchoredPosition.y - mSizeDelta.y * mPivot.y};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 cur = offsetMin();
    Vector2 d{v.x - cur.x, v.y - cur.y};
    // Shrinking the size by d and shifting by the share beyond the pivot keeps offsetMax fixed.
    // Size 100, pivot 0.5, position 0: moving the minimum from -50 to -30 gives size 80 and
    // position 10, with the maximum still at 50.
    mSizeDelta = {mSizeDelta.x - d.x, mSizeDelta.y - d.y};
    mAnchoredPosition = {mAnchoredPosition.x + d.x * (1.0f - mPivot.x), mAnchoredPosition.y + d.y * (1.0f - mPivot.y)};
}

Vector2 RectTransform::offsetMax() const {
    return {mAnchoredPosition.x + mSizeDelta.x * (1.0f - mPivot.x),
            mAnchoredPosition.y + mSizeDelta.y * (1.0f - mPivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 cur = offsetMax();
    Vector2 d{v.x - cur.x, v.y - cur.y};
    // The mirror case: the shift by the pivot's share keeps offsetMin where it was.
    mSizeDelta = {mSizeDelta.x + d.x, mSizeDelta.y + d.y};
    mAnchoredPosition = {mAnchoredPosition.x + d.x * mPivot.x, mAnchoredPosition.y + d.y * mPivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        Rect pr = p->rect();
        parentSize = axis == 0 ? pr.width * (mAnchorMax.x - mAnchorMin.x) : pr.height * (mAnchorMax.y - mAnchorMin.y);
    }
    // The anchors already supply parentSize: for 150 under a 200 wide parent with anchors 0 to 1,
    // the delta is -50. Any axis other than 0 means height.
    if (axis == 0) mSizeDelta.x = size - parentSize;
    else mSizeDelta.y = size - parentSize;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    // Order is minimum corner, then up, across and down; callers index the corners by it.
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    // One chain serves all four corners, so the tree is walked up only once.
    const void* chain = FillChain();
    for (int i = 0; i < 4; ++i) corners[i] = ApplyChain(chain, corners[i]);
}

}  // namespace engine
