/*
 * Builds meshes from three sources: built-in shapes, OBJ text and small JSON files naming a shape.
 * The shapes go through Builder, which collects vertices and triangles, settles each winding from
 * the normals and hands its arrays to a Mesh. OBJ text is parsed by tinyobj, then its corners are
 * merged into shared vertices and mirrored in x. Load picks the path by file extension; failures
 * come back as a null mesh with the error text set.
 */
#include "engine/render/Primitives.h"

#include <nlohmann/json.hpp>

#include <tiny_obj_loader.h>

#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

// Vertices with their normals and uv, and triangles turned to face along their vertices' normals.
struct Builder {
    // v, n and uv run in parallel, one entry per vertex; t holds three indices into them per
    // triangle.
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(Vector3 p, Vector3 normal, Vector2 u) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(u);
        return static_cast<int>(v.size()) - 1;
    }
    // Callers may pass the corners in either order, but their normals must already be set, since
    // the winding is chosen so that the cross product points along the normals' sum. For the Quad
    // shape the first cross product is (0, 0, -1), which agrees with its normal, so b and c stay.
    void Triangle(int a, int b, int c) {
        Vector3 face = Vector3::Cross(v[size_t(b)] - v[size_t(a)], v[size_t(c)] - v[size_t(a)]);
        if (face.sqrMagnitude() < 1e-14f) return;  // the degenerate ones at a sphere's poles
        Vector3 along = n[size_t(a)] + n[size_t(b)] + n[size_t(c)];
        if (Vector3::Dot(face, along) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // The two triangles share the diagonal from b to c. At a pole two corners coincide, and
    // Triangle drops the empty half.
    void Quad(int a, int b, int c, int d) {  // a b over c d
        Triangle(a, b, c);
        Triangle(b, d, c);
    }
    // Rows of rings around y: each row is (y, radius, normal y, normal radial scale) for a circle.
    void Lathe(const std::vector<std::tuple<float, float, float, float>>& rows, int segments, bool smooth) {
        // Vertices may already be present, so the ring indices below count from here.
        const int first = static_cast<int>(v.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            auto [y, radius, ny, nr] = rows[r];
            // One vertex more than there are segments: the last lies on the first but has u = 1
            // instead of 0, so the texture does not run backwards across the closing segment.
            for (int s = 0; s <= segments; ++s) {
                float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
                Vector3 radial{std::cos(phi), 0, std::sin(phi)};
                // Without `smooth` the normals point straight out and the row's two normal values
                // are ignored.
                Vector3 normal = smooth ? (radial * nr + Vector3{0, ny, 0}).normalized() : radial;
                Add(radial * radius + Vector3{0, y, 0}, normal,
                    {static_cast<float>(s) / static_cast<float>(segments),
                     static_cast<float>(r) / static_cast<float>(rows.size() - 1)});
            }
        }
        for (size_t r = 0; r + 1 < rows.size(); ++r) {
            for (int s = 0; s < segments; ++s) {
                // A row holds segments + 1 vertices, so with 24 segments row 1 starts at first +
                // 25, and c lies straight below a in the rows' order.
                int a = first + static_cast<int>(r) * (segments + 1) + s;
                int c = a + segments + 1;
                Quad(a, a + 1, c, c + 1);
            }
        }
    }
    // The rim gets vertices of its own, because the side's share the positions but have radial
    // normals; this keeps the edge sharp. `facing` is 1 or -1 and, through the normals, also
    // decides the winding.
    void Cap(float y, float radius, int segments, float facing) {
        int centre = Add({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
        const int first = static_cast<int>(v.size());
        for (int s = 0; s <= segments; ++s) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            Add({std::cos(phi) * radius, y, std::sin(phi) * radius}, {0, facing, 0},
                {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, first + s, first + s + 1);
    }
    // Moves the arrays out, so a Builder makes one mesh.
    MeshPtr Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(v));
        mesh->SetTriangles(std::move(t));
        mesh->SetNormals(std::move(n));
        mesh->SetUV(std::move(uv));
        return mesh;
    }
};

constexpr int kSegments = 24;
constexpr int kRings = 16;

// Sphere rows from the top pole down; `offset` lifts the upper half and lowers the lower one (capsules).
std::vector<std::tuple<float, float, float, float>> SphereRows(float radius, float offset) {
    std::vector<std::tuple<float, float, float, float>> rows;
    for (int i = 0; i <= kRings; ++i) {
        float theta = Mathf::PI * static_cast<float>(i) / kRings;
        float y = std::cos(theta) * radius, r = std::sin(theta) * radius;
        // A capsule gets its equator twice, at y = 0.5 and again at -0.5 for radius and offset
        // 0.5. The band between the two rows is the straight cylinder part, and the poles end up
        // at 1 and -1.
        if (offset > 0 && i == kRings / 2) rows.emplace_back(y + offset, r, std::cos(theta), std::sin(theta));
        rows.emplace_back(y + (i < kRings / 2 ? offset : -offset), r, std::cos(theta), std::sin(theta));
    }
    return rows;
}

}  // namespace

// Each call builds a new mesh, so changing the result affects no other.
MeshPtr Primitives::Create(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Quad: {
            Vector3 n = Vector3::back();
            int a = b.Add({-0.5f, 0.5f, 0}, n, {0, 1}), c = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
            int d = b.Add({-0.5f, -0.5f, 0}, n, {0, 0}), e = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
            b.Quad(a, c, d, e);
            return b.Finish("Quad");
        }
        case PrimitiveType::Cube: {
            const Vector3 normals[] = {Vector3::forward(), Vector3::back(), Vector3::up(),
                                       Vector3::down(),    Vector3::right(), Vector3::left()};
            // For the top and bottom faces, up crossed with the normal would be zero, so right is
            // used instead. For the forward face u comes out as right and w as up.
            for (Vector3 n : normals) {
                // Two axes across the face.
                Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::Cross(Vector3::up(), n);
                Vector3 w = Vector3::Cross(n, u);
                int q[4];
                for (int k = 0; k < 4; ++k) {
                    // k runs top left, top right, bottom left, bottom right in terms of u and w,
                    // the order Quad expects.
                    float su = k & 1 ? 0.5f : -0.5f, sw = k & 2 ? -0.5f : 0.5f;
                    q[k] = b.Add(n * 0.5f + u * su + w * sw, n, {su + 0.5f, sw + 0.5f});
                }
                b.Quad(q[0], q[1], q[2], q[3]);
            }
            return b.Finish("Cube");
        }
        case PrimitiveType::Sphere:
            b.Lathe(SphereRows(0.5f, 0), kSegments, true);
            return b.Finish("Sphere");
        case PrimitiveType::Cylinder:
            // Two rows are enough for a straight side; it shares no vertices with the caps.
            b.Lathe({{1.0f, 0.5f, 0, 1}, {-1.0f, 0.5f, 0, 1}}, kSegments, false);
            b.Cap(1.0f, 0.5f, kSegments, 1);
            b.Cap(-1.0f, 0.5f, kSegments, -1);
            return b.Finish("Cylinder");
        case PrimitiveType::Capsule:
            b.Lathe(SphereRows(0.5f, 0.5f), kSegments, true);
            return b.Finish("Capsule");
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// The match is exact, including case, and `out` is left as it was when no name fits.
bool Primitives::FromName(std::string_view name, PrimitiveType& out) {
    static const std::pair<std::string_view, PrimitiveType> kNames[] = {
        {"Quad", PrimitiveType::Quad},         {"Cube", PrimitiveType::Cube},
        {"Sphere", PrimitiveType::Sphere},     {"Cylinder", PrimitiveType::Cylinder},
        {"Capsule", PrimitiveType::Capsule}};
    for (auto [n, t] : kNames) {
        if (n == name) {
            out = t;
            return true;
        }
    }
    return false;
}

MeshPtr Primitives::FromObj(std::string_view text, std::string_view name, std::string& error) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    config.vertex_color = false;
    config.mtl_search_path = "";  // materials are not read: no file beside the OBJ is opened
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(std::string(text), std::string(), config)) {
        error = std::string(name) + ": not a Wavefront OBJ file: " + reader.Error();
        return nullptr;
    }
    const auto& attrib = reader.GetAttrib();
    const auto& shapes = reader.GetShapes();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<std::vector<int>> subMeshes;
    bool allNormals = true;
    // A cube corner used by three faces with different normals becomes three vertices. The map
    // spans all shapes, so sub-meshes can share vertices.
    std::map<std::tuple<int, int, int>, int> seen;  // one vertex per (position, normal, uv) triple
    for (const auto& shape : shapes) {
        std::vector<int> tris;
        const auto& idx = shape.mesh.indices;
        for (size_t f = 0; f + 2 < idx.size(); f += 3) {
            int corner[3];
            for (int k = 0; k < 3; ++k) {
                const auto& i = idx[f + static_cast<size_t>(k)];
                auto key = std::make_tuple(i.vertex_index, i.normal_index, i.texcoord_index);
                auto it = seen.find(key);
                if (it == seen.end()) {
                    // Checked once, when a triple is first met; repeats reuse the stored index.
                    // Vertex 2 needs floats 6 to 8, so at least 9 values.
                    if (i.vertex_index < 0 || static_cast<size_t>(i.vertex_index) * 3 + 2 >= attrib.vertices.size()) {
                        error = std::string(name) + ": a face uses a vertex the OBJ file does not have";
                        return nullptr;
                    }
                    size_t p = static_cast<size_t>(i.vertex_index) * 3;
                    vertices.push_back({-attrib.vertices[p], attrib.vertices[p + 1], attrib.vertices[p + 2]});
                    if (i.normal_index >= 0 && static_cast<size_t>(i.normal_index) * 3 + 2 < attrib.normals.size()) {
                        size_t q = static_cast<size_t>(i.normal_index) * 3;
                        normals.push_back({-attrib.normals[q], attrib.normals[q + 1], attrib.normals[q + 2]});
                    } else {
                        // One corner without a normal makes the whole mesh's normals be
                        // recalculated. The empty entry keeps the arrays in step with the
                        // vertices, as does the empty uv below.
                        allNormals = false;
                        normals.push_back({});
                    }
                    if (i.texcoord_index >= 0 && static_cast<size_t>(i.texcoord_index) * 2 + 1 < attrib.texcoords.size()) {
                        size_t q = static_cast<size_t>(i.texcoord_index) * 2;
                        uv.push_back({attrib.texcoords[q], attrib.texcoords[q + 1]});
                    } else {
                        uv.push_back({});
                    }
                    it = seen.emplace(key, static_cast<int>(vertices.size()) - 1).first;
                }
                corner[k] = it->second;
            }
            // Mirroring x turned the winding over; turn it back.
            tris.insert(tris.end(), {corner[0], corner[2], corner[1]});
        }
        // A shape without triangles gets no sub-mesh, so the following ones move up. This matters
        // to materials, since sub-mesh i is drawn with slot i.
        if (!tris.empty()) subMeshes.push_back(std::move(tris));
    }
    if (subMeshes.empty()) {
        error = std::string(name) + ": the OBJ file holds no faces";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(std::string(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    // Recalculating works from the positions and triangles, so both are set before this.
    if (allNormals) mesh->SetNormals(std::move(normals));
    else mesh->RecalculateNormals();
    mesh->SetUV(std::move(uv));
    return mesh;
}

// Whatever is not ".obj" is read as JSON.
MeshPtr Primitives::Load(const AssetSource& src, std::string& error) {
    std::string text;
    if (!src.ReadText(text, error)) return nullptr;
    MeshPtr mesh;
    if (src.extension == ".obj") {
        mesh = FromObj(text, src.path, error);
    } else {
        // Exceptions are turned off: broken text gives a discarded value, which is not an object
        // and so ends in the same error as a wrong field.
        Json doc = Json::parse(text, nullptr, false);
        auto p = doc.is_object() ? doc.find("primitive") : doc.end();
        PrimitiveType type;
        // The order of the tests matters: `p` is looked at only once the document is known to be
        // an object holding the key, and FromName, which fills `type`, runs last on a proven
        // string.
        if (!doc.is_object() || p == doc.end() || !p->is_string() || !FromName(p->get<std::string>(), type)) {
            error = src.path + ": field 'primitive' must be one of Quad, Cube, Sphere, Cylinder, Capsule";
            return nullptr;
        }
        mesh = Create(type);
    }
    // Replaces the working name, the path for an OBJ or the shape's name for a primitive, with the
    // asset's own.
    if (mesh) mesh->SetName(src.name);
    return mesh;
}

}  // namespace engine
