// The GLU tessellator set up once per thread, with the callbacks that
// collect its plain triangles (see GluTessellation.h).

#include "geometry/GluTessellation.h"

#include "geometry/EvenOddLoops.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <functional>

namespace {

using Vertex = std::array<GLdouble, 3>;

struct TessContext {
    std::vector<Triangle>* out = nullptr;
    // The tessellator keeps pointers to vertex data until the polygon ends,
    // so vertices live in a container that never moves them.
    std::deque<Vertex> vertices;
    std::array<Point2d, 3> pending;
    int pendingCount = 0;
    bool failed = false;
};

void GLAPIENTRY onBegin(GLenum, void*) {}

// Registering an edge-flag callback makes the tessellator emit plain
// triangles only (no fans or strips).
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY onVertex(void* vertexData, void* userData)
{
    auto* ctx = static_cast<TessContext*>(userData);
    const auto* v = static_cast<const GLdouble*>(vertexData);
    ctx->pending[static_cast<std::size_t>(ctx->pendingCount++)] = Point2d{v[0], v[1]};
    if (ctx->pendingCount == 3) {
        ctx->out->push_back(Triangle{ctx->pending[0], ctx->pending[1], ctx->pending[2]});
        ctx->pendingCount = 0;
    }
}

void GLAPIENTRY onEnd(void* userData)
{
    static_cast<TessContext*>(userData)->pendingCount = 0;
}

void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** outData, void* userData)
{
    auto* ctx = static_cast<TessContext*>(userData);
    ctx->vertices.push_back(Vertex{coords[0], coords[1], 0.0});
    *outData = ctx->vertices.back().data();
}

void GLAPIENTRY onError(GLenum, void* userData)
{
    static_cast<TessContext*>(userData)->failed = true;
}

using Callback = void(GLAPIENTRY*)();

class Tessellator {
public:
    Tessellator() : tess_(gluNewTess())
    {
        if (!tess_)
            return;
        gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&onBegin));
        gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&onEdgeFlag));
        gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&onVertex));
        gluTessCallback(tess_, GLU_TESS_END_DATA, reinterpret_cast<Callback>(&onEnd));
        gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&onCombine));
        gluTessCallback(tess_, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&onError));
        gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        gluTessNormal(tess_, 0.0, 0.0, 1.0);
    }
    ~Tessellator()
    {
        if (tess_)
            gluDeleteTess(tess_);
    }
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    GLUtesselator* get() const { return tess_; }

private:
    GLUtesselator* tess_;
};

// The loops the tessellator is given: copies of one closed path cancel in
// pairs under its odd winding rule.
std::vector<bool> loopsTakingPart(const geom::Polygons& loops)
{
    std::vector<const std::vector<Point2d>*> points;
    points.reserve(loops.size());
    for (const auto& loop : loops)
        points.push_back(&loop->points);
    const auto less = [](const Point2d& a, const Point2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    // 0.0 and -0.0 are the same coordinate.
    const auto hash = [](const Point2d& p) {
        const std::hash<double> h;
        return h(p.x == 0.0 ? 0.0 : p.x) * 31 ^ h(p.y == 0.0 ? 0.0 : p.y);
    };
    return geom::evenodd::loopsLeftByEvenOdd(points, less, hash);
}

} // namespace

namespace geom {

std::vector<Triangle> tessellateWithGlu(const Polygons& loops)
{
    std::vector<Triangle> triangles;
    if (loops.empty())
        return triangles;

    // One tessellator, set up once, serves every call: setting one up costs
    // more than tessellating a small loop.
    thread_local Tessellator tessellator;
    GLUtesselator* tess = tessellator.get();
    if (!tess)
        return triangles;

    TessContext ctx;
    ctx.out = &triangles;

    const std::vector<bool> taking = loopsTakingPart(loops);
    gluTessBeginPolygon(tess, &ctx);
    std::size_t index = 0;
    for (const auto& loop : loops) {
        if (!taking[index++] || loop->points.size() < 3)
            continue;
        gluTessBeginContour(tess);
        for (const Point2d& p : loop->points) {
            ctx.vertices.push_back(Vertex{p.x, p.y, 0.0});
            gluTessVertex(tess, ctx.vertices.back().data(), ctx.vertices.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);

    if (ctx.failed)
        triangles.clear();
    return triangles;
}

} // namespace geom
