/*
 * Generates the vertices and triangles of five basic shapes. buildMesh picks a shape function,
 * which fills its own MeshBuilder and hands the result out through take(). The quad, disc and side
 * helpers append to whatever the builder already holds, so a cylinder is one side and two discs in
 * a single mesh. The sizes in meshHalfExtents are written out by hand and have to change together
 * with the shapes.
 */
#include "engine/render/mesh.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;  // around the round kinds
constexpr int kRings = 16;     // from pole to pole of the sphere

// Collects one mesh. Vertices are only appended, so an index returned by vertex() stays right
// until take() moves the data out, which ends the builder's use.
class MeshBuilder {
  public:
    std::uint32_t vertex(Vec3 p, Vec3 n) {
        // Normalizing here lets roundSide pass a tilted normal of any length; a zero normal would
        // turn into NaN.
        data_.vertices.push_back({p, glm::normalize(n)});
        return static_cast<std::uint32_t>(data_.vertices.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        data_.indices.insert(data_.indices.end(), {a, b, c});
    }
    // A quad a-b-c-d, counter-clockwise seen from the side its normal points to.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
        // Each quad gets four vertices of its own, so faces that meet at an edge keep separate
        // normals and the edge stays sharp.
        auto ia = vertex(a, n), ib = vertex(b, n), ic = vertex(c, n), id = vertex(d, n);
        triangle(ia, ib, ic);
        triangle(ia, ic, id);
    }
    // A flat disc at height y facing +y (up) or -y.
    void disc(float y, float radius, bool up) {
        Vec3 n(0, up ? 1.0f : -1.0f, 0);
        auto centre = vertex(Vec3(0, y, 0), n);
        // Runs one step past the last segment: the 25th rim vertex repeats the first one's
        // position, which closes the circle without wrapping indices.
        for (int i = 0; i <= kSegments; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / kSegments;
            auto v = vertex(Vec3(std::cos(a) * radius, y, std::sin(a) * radius), n);
            // The first rim vertex has no predecessor on the rim; `v - 1` would be the centre.
            if (i == 0) continue;
            // Angle grows from +x towards +z, which is clockwise seen from above.
            if (up) {
                triangle(centre, v, v - 1);
            } else {
                triangle(centre, v - 1, v);
            }
        }
    }
    MeshData take() { return std::move(data_); }

  private:
    MeshData data_;
};

MeshData box() {
    MeshBuilder b;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vec3 n(0);
            n[axis] = sign;
            // Two axes spanning the face so that u x v = n.
            Vec3 u(0), v(0);
            // Taking the axes in cyclic order gives the positive direction: for y, u = z and v =
            // x, and z x x = +y. The swap below reverses the product for the negative face, which
            // keeps its winding outward.
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            if (sign < 0) std::swap(u, v);
            Vec3 c = n * h;
            b.quad(c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
        }
    }
    return b.take();
}

MeshData plane() {
    MeshBuilder b;
    const float h = 5.0f;
    // u = +z, v = +x gives u x v = +y.
    b.quad(Vec3(-h, 0, -h), Vec3(-h, 0, h), Vec3(h, 0, h), Vec3(h, 0, -h), Vec3(0, 1, 0));
    return b.take();
}

MeshData sphere() {
    MeshBuilder b;
    const float r = 0.5f;
    // Makes 17 rings of 25 vertices. At a pole the whole ring falls on one point, and the last
    // column repeats the first to close the seam.
    for (int ring = 0; ring <= kRings; ++ring) {
        float polar = kPi * static_cast<float>(ring) / kRings;
        for (int seg = 0; seg <= kSegments; ++seg) {
            float a = 2 * kPi * static_cast<float>(seg) / kSegments;
            Vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            b.vertex(n * r, n);
        }
    }
    const std::uint32_t row = kSegments + 1;
    for (std::uint32_t ring = 0; ring < kRings; ++ring) {
        for (std::uint32_t seg = 0; seg < kSegments; ++seg) {
            // `a` and `c` are the same column on neighbouring rings, `c` being the lower. Next to
            // a pole, one triangle of each pair shrinks to practically no area.
            std::uint32_t a = ring * row + seg, c = a + row;
            b.triangle(a, a + 1, c);
            b.triangle(a + 1, c + 1, c);
        }
    }
    return b.take();
}

// The side of a cylinder or cone: bottom radius at y0, top radius at y1.
void roundSide(MeshBuilder& b, float y0, float r0, float y1, float r1) {
    // For the cone this is (0.5 - 0) / 1 = 0.5, and the normal (1, 0.5) is perpendicular to the
    // side's direction (-0.5, 1). Equal radii give 0, a level normal. y0 and y1 must differ.
    float slope = (r0 - r1) / (y1 - y0);  // normal tilt upwards for a cone
    std::uint32_t start = 0;
    for (int seg = 0; seg <= kSegments; ++seg) {
        float a = 2 * kPi * static_cast<float>(seg) / kSegments;
        Vec3 dir(std::cos(a), 0, std::sin(a));
        Vec3 n = dir + Vec3(0, slope, 0);
        // Bottom and top vertices alternate, and the index steps of 2 and 1 in the loop below rely
        // on that order.
        auto v = b.vertex(dir * r0 + Vec3(0, y0, 0), n);
        b.vertex(dir * r1 + Vec3(0, y1, 0), n);
        // Remembers where this side begins, so it still indexes correctly in a builder that
        // already holds vertices.
        if (seg == 0) start = v;
    }
    for (std::uint32_t seg = 0; seg < kSegments; ++seg) {
        std::uint32_t lo = start + seg * 2, hi = lo + 1, lo2 = lo + 2, hi2 = lo + 3;
        b.triangle(lo, hi, hi2);
        b.triangle(lo, hi2, lo2);
    }
}

MeshData cylinder() {
    MeshBuilder b;
    roundSide(b, -1.0f, 0.5f, 1.0f, 0.5f);
    b.disc(1.0f, 0.5f, true);
    b.disc(-1.0f, 0.5f, false);
    return b.take();
}

MeshData cone() {
    MeshBuilder b;
    // With a top radius of 0 all upper vertices meet at the tip but keep their own normals, so
    // shading still runs around the cone. No upper disc is needed.
    roundSide(b, -0.5f, 0.5f, 0.5f, 0.0f);
    b.disc(-0.5f, 0.5f, false);
    return b.take();
}

}  // namespace

std::string_view toString(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return "Box";
        case MeshKind::Plane:
            return "Plane";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::Cone:
            return "Cone";
    }
    // A value outside the enumerators falls back to the box, as it does in buildMesh and
    // meshHalfExtents, so the three agree.
    return "Box";
}

MeshData buildMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return box();
        case MeshKind::Plane:
            return plane();
        case MeshKind::Sphere:
            return sphere();
        case MeshKind::Cylinder:
            return cylinder();
        case MeshKind::Cone:
            return cone();
    }
    return box();
}

Vec3 meshHalfExtents(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
        case MeshKind::Sphere:
        case MeshKind::Cone:
            return Vec3(0.5f);
        case MeshKind::Plane:
            return Vec3(5.0f, 0.0f, 5.0f);
        case MeshKind::Cylinder:
            return Vec3(0.5f, 1.0f, 0.5f);
    }
    return Vec3(0.5f);
}

}  // namespace engine
