// The OpenGL renderer's uploads: textures, mesh buffers and render targets, made on first use
// and refreshed when their source changes.
#include <string_view>
#include <unordered_map>

#include "engine/render/GlRendererImpl.h"

namespace Engine {
namespace {
// Brings GL objects up to date with their CPU sources on demand. Textures, meshes and render
// textures each hold a slot with the GL object, and for textures and meshes the source version it
// was filled from; when that version still matches, the held object is returned at once, otherwise
// it is created or refilled. An object made by another renderer fails BelongsTo(alive) and counts
// as absent. Target builds on the texture path: it settles the colour texture first, then the
// framebuffer around it. The GL calls need a current context and leave their bindings changed, so
// callers must bind what they use.
bool PowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

// Rows [top, bottom) of the next mip level down: each texel the mean of the 2 x 2 above it
// (of the 2 x 1 once one side is a single texel), the box glGenerateMipmap makes.
void Downsample(const std::uint8_t* src, int sw, int sh, std::uint8_t* dst, int dw, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        // The clamp matters once a side is one texel: with sh = 1 and y = 0 both rows are row 0,
        // so each texel counts twice and dividing by four still gives the mean.
        const int y0 = std::min(2 * y, sh - 1), y1 = std::min(2 * y + 1, sh - 1);
        for (int x = 0; x < dw; ++x) {
            const int x0 = std::min(2 * x, sw - 1), x1 = std::min(2 * x + 1, sw - 1);
            const std::uint8_t* a = src + (static_cast<std::size_t>(y0) * sw + x0) * 4;
            const std::uint8_t* b = src + (static_cast<std::size_t>(y0) * sw + x1) * 4;
            const std::uint8_t* c = src + (static_cast<std::size_t>(y1) * sw + x0) * 4;
            const std::uint8_t* d = src + (static_cast<std::size_t>(y1) * sw + x1) * 4;
            std::uint8_t* out = dst + (static_cast<std::size_t>(y) * dw + x) * 4;
            // Adding 2 rounds to nearest: 10, 10, 11, 11 sum to 42 and give 44 / 4 = 11. The
            // largest case, 1022 / 4 = 255, still fits a byte.
            for (int k = 0; k < 4; ++k)
                out[k] = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
}

// Sends rows [top, bottom) of the image (all of it when `whole`) and, with `mipmaps`, carries
// them down the CPU-kept mip chain, sending the rows of each level they touch.
void SendRows(const Image& image, GlTexture& res, bool whole, int top, int bottom, bool mipmaps) {
    // A whole upload rebuilds the chain from nothing, so the old levels must go before the loop
    // appends new ones.
    if (whole) {
        res.levels.clear();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    } else if (bottom > top) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data() + static_cast<std::size_t>(top) * image.width * 4);
    }
    if (!mipmaps) return;
    const std::uint8_t* src = image.pixels.data();
    int sw = image.width, sh = image.height;
    // Runs down to 1 x 1: an 8 x 2 image gets levels 4 x 1, 2 x 1 and 1 x 1. GL level n sits at
    // levels[n - 1], since level 0 is the image itself.
    for (int level = 1; sw > 1 || sh > 1; ++level) {
        const int dw = std::max(1, sw / 2), dh = std::max(1, sh / 2);
        // Growing the outer vector moves the inner ones without moving their pixels, so src, which
        // points into the previous level, stays valid.
        if (whole) res.levels.emplace_back(static_cast<std::size_t>(dw) * dh * 4);
        std::vector<std::uint8_t>& dst = res.levels[static_cast<std::size_t>(level - 1)];
        // The range is rounded outwards so that each texel fed by a changed row is redone. Row [5,
        // 6) of 8 becomes [2, 3) of 4, then [1, 2) of 2, then [0, 1) of 1.
        top = std::min(top / 2, dh);
        bottom = std::min((bottom + 1) / 2, dh);
        Downsample(src, sw, sh, dst.data(), dw, top, bottom);
        if (whole)
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, dw, dh, 0, GL_RGBA, GL_UNSIGNED_BYTE, dst.data());
        else if (bottom > top)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, dw, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                            dst.data() + static_cast<std::size_t>(top) * dw * 4);
        src = dst.data();
        sw = dw;
        sh = dh;
    }
}
}  // namespace

// Returns the GL name for a texture, uploading first if its version moved on. A null texture gives
// the renderer's white one. With forTarget the texture gets neither mipmaps nor row-wise updates.
GLuint GlRenderer::Impl::TextureName(Texture* texture, bool forTarget) {
    if (!texture) return TextureName(&white);
    auto* res = dynamic_cast<GlTexture*>(texture->gpu.resource.get());
    if (res && !res->BelongsTo(alive)) res = nullptr;
    // Pixels, filter and wrap mode are all read below this line, so a change to one of them
    // reaches GL only once the texture's version changes too.
    if (res && texture->gpu.version == texture->version) return res->name;

    const Image& image = texture->image;
    // A pixel count that disagrees with the size also counts as empty, which keeps GL from reading
    // past the end of the buffer.
    const bool empty = image.width <= 0 || image.height <= 0 ||
                       image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4;
    if (!res) {
        auto made = std::make_unique<GlTexture>();
        made->owner = alive;
        glGenTextures(1, &made->name);
        res = made.get();
        texture->gpu.resource = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, res->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The same flag picks the minifying filter below. A mipmapping filter on a texture without its
    // full chain would make it incomplete, and it would not sample its image.
    const bool mipmaps = texture->linearFilter && !res->renderTarget && !forTarget && !empty;
    // A texture made just now is still 0 x 0, so a real image never matches it and gets its
    // storage allocated.
    const bool sameSize = res->width == image.width && res->height == image.height;
    // A texture that reports its changed rows keeps its mip chain on the CPU (sides that are
    // powers of two only, where the 2 x 2 box is exactly what GL makes).
    const bool byRows = texture->reportsChangedRows && !empty && !res->renderTarget && !forTarget &&
                        PowerOfTwo(image.width) && PowerOfTwo(image.height);
    if (byRows) {
        // The reported rows are enough only when GL already holds an image of this size and, with
        // mipmaps, a CPU chain exists to update. Otherwise, as when the range is empty or
        // filtering was just turned on with no chain kept, the whole image goes up.
        const bool known =
            sameSize && texture->changedBottom > texture->changedTop && (!mipmaps || !res->levels.empty());
        const int top = known ? std::clamp(texture->changedTop, 0, image.height) : 0;
        const int bottom = known ? std::clamp(texture->changedBottom, 0, image.height) : image.height;
        SendRows(image, *res, !known, top, bottom, mipmaps);
        res->width = image.width;
        res->height = image.height;
        // Clears the range once it is sent, so the next report starts afresh instead of widening
        // this one.
        texture->changedTop = texture->changedBottom = 0;
    } else if (empty) {
        // Nothing drawn or painted yet: transparent black, sized later if it becomes a target.
        if (!forTarget && !res->renderTarget) {
            const std::uint8_t clear[4] = {0, 0, 0, 0};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
            // Recording 1 x 1 makes a later image of another size allocate new storage.
            res->width = res->height = 1;
        }
    } else if (sameSize) {
        // Refilling the existing storage spares an allocation, and a framebuffer attached to this
        // texture keeps its size.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        res->width = image.width;
        res->height = image.height;
    }
    if (mipmaps && !byRows) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps                 ? GL_LINEAR_MIPMAP_LINEAR
                    : texture->linearFilter ? GL_LINEAR
                                            : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->linearFilter ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Recorded after the upload, this match is what lets the next call return early.
    texture->gpu.version = texture->version;
    texture->glHandle = res->name;
    texture->glVersion = texture->version;
    return res->name;
}

// Returns the mesh's vertex array with buffers filled for its current version. The attribute
// layout is set up once, at creation; a version change refills both buffers in full.
GlMeshBuffers* GlRenderer::Impl::Buffers(Mesh& mesh) {
    auto* res = dynamic_cast<GlMeshBuffers*>(mesh.gpu.resource.get());
    if (res && !res->BelongsTo(alive)) res = nullptr;
    if (res && mesh.gpu.version == mesh.version) return res;
    if (!res) {
        auto made = std::make_unique<GlMeshBuffers>();
        made->owner = alive;
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vertices);
        glGenBuffers(1, &made->indices);
        glBindVertexArray(made->vao);
        glBindBuffer(GL_ARRAY_BUFFER, made->vertices);
        // The vertex array records this index buffer binding, so it must be bound first.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->indices);
        SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position), 0);
        SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), 0);
        SetAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv), 0);
        SetColorAttribute(3, sizeof(MeshVertex), offsetof(MeshVertex, color));
        // Instance attributes: their buffer offsets are set per batch, the divisors once.
        for (GLuint loc = 4; loc <= 13; ++loc) {
            // These locations match the instance inputs of the mesh vertex shader; the model
            // matrix alone takes 4 to 7, one per column. Divisor 1 steps them once per instance
            // instead of once per vertex.
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
        }
        res = made.get();
        mesh.gpu.resource = std::move(made);
    }
    // Vertices that match in every attribute are sent once: faces built one by one repeat
    // theirs (a tower's caps repeat each vertex a dozen times), and software GL shades every
    // distinct index of every instance. The triangles and their order stay as they are.
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.positions.size());
    std::vector<std::uint32_t> remap(mesh.positions.size());
    std::unordered_map<std::string_view, std::uint32_t> seen;
    // Sized up front and never grown, because the keys in `seen` are views of these bytes; a
    // reallocation would leave them dangling.
    std::vector<MeshVertex> all(mesh.positions.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        MeshVertex& v = all[i];
        const Vec3& p = mesh.positions[i];
        // Attribute arrays may be shorter than the positions: missing entries become an upward
        // normal, a zero uv and white.
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}};
        // Vertices are compared byte by byte after the colour has gone through To8. 0.0 and -0.0
        // therefore stay apart, which costs a little sharing but changes nothing drawn.
        const std::string_view key(reinterpret_cast<const char*>(&v), sizeof(MeshVertex));
        // The size before the push is the new vertex's index. For positions A, B, A with equal
        // attributes, vertices becomes A, B and remap 0, 1, 0.
        const auto [it, fresh] = seen.emplace(key, static_cast<std::uint32_t>(vertices.size()));
        if (fresh) vertices.push_back(v);
        remap[i] = it->second;
    }
    // Indices past the vertices would read outside the buffer: draw none rather than crash.
    const bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                   [&](std::uint32_t i) { return i < mesh.positions.size(); });
    std::vector<std::uint32_t> indices;
    if (valid) {
        indices.reserve(mesh.indices.size());
        for (std::uint32_t i : mesh.indices) indices.push_back(remap[i]);
    }
    // Binding the vertex array brings its index buffer back with it, so only the vertex buffer,
    // which it does not bind, needs binding by hand.
    glBindVertexArray(res->vao);
    glBindBuffer(GL_ARRAY_BUFFER, res->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // Leftover indices that make no full triangle are dropped: 8 / 3 * 3 = 6.
    res->indexCount = valid ? static_cast<GLsizei>(mesh.indices.size() / 3 * 3) : 0;
    if (!valid) Log("render: mesh '" + mesh.name + "' has indices past its vertices; not drawn");
    // Set for a rejected mesh as well, so it is logged once per version and not at every draw.
    mesh.gpu.version = mesh.version;
    return res;
}

// Returns the framebuffer for a render texture, remaking what no longer fits. A new size replaces
// the colour texture, and a replaced colour texture in turn forces a new framebuffer and depth
// buffer.
GlTarget* GlRenderer::Impl::Target(RenderTexture& rt) {
    Texture& color = rt.ColorTexture();
    // Storage of the target's size; CPU pixels, if newer, go up with it.
    auto* tex = dynamic_cast<GlTexture*>(color.gpu.resource.get());
    if (!tex || !tex->BelongsTo(alive) || tex->width != rt.Width() || tex->height != rt.Height()) {
        const bool cpuPixels = color.image.width == rt.Width() && color.image.height == rt.Height();
        auto made = std::make_unique<GlTexture>();
        made->owner = alive;
        made->renderTarget = true;
        made->width = rt.Width();
        made->height = rt.Height();
        // The new name is generated while the old texture still exists, so the two differ and the
        // colorName test below notices the swap. Deleting the old one first could let GL hand out
        // the same name again.
        glGenTextures(1, &made->name);
        glBindTexture(GL_TEXTURE_2D, made->name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A null pointer allocates storage with undefined contents, so without CPU pixels of the
        // right size the target must be cleared or fully drawn before it is read.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.Width(), rt.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     cpuPixels ? color.image.pixels.data() : nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        tex = made.get();
        color.gpu.resource = std::move(made);
        color.gpu.version = color.version;
        color.glHandle = tex->name;
        color.glVersion = color.version;
    } else if (color.gpu.version != color.version) {
        TextureName(&color, true);
    }

    auto* target = dynamic_cast<GlTarget*>(rt.gpu.resource.get());
    if (target && (!target->BelongsTo(alive) || target->colorName != tex->name)) target = nullptr;
    if (!target) {
        auto made = std::make_unique<GlTarget>();
        made->owner = alive;
        made->width = rt.Width();
        made->height = rt.Height();
        made->colorName = tex->name;
        glGenFramebuffers(1, &made->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->name, 0);
        if (rt.DepthBits() > 0) {
            glGenRenderbuffers(1, &made->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, made->depth);
            glRenderbufferStorage(GL_RENDERBUFFER,
                                  rt.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                                  rt.Width(), rt.Height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, made->depth);
        }
        // A failure is only logged. The target is still stored and returned, so the message comes
        // once per build, not once per use.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log("render: a render texture of " + std::to_string(rt.Width()) + "x" +
                std::to_string(rt.Height()) + " is not a complete framebuffer");
        target = made.get();
        rt.gpu.resource = std::move(made);
    }
    return target;
}

void GlRenderer::Impl::BindTarget(RenderTexture* rt, const Viewport& vp) {
    // Target may bind framebuffers of its own while building, so it has to run before this bind
    // takes effect. A null target means framebuffer 0, the default one.
    glBindFramebuffer(GL_FRAMEBUFFER, rt ? Target(*rt)->framebuffer : 0);
    glViewport(vp.x, vp.y, vp.width, vp.height);
}

GLuint GlRenderer::Impl::SourceTexture(RenderTexture& rt) {
    Texture& color = rt.ColorTexture();
    // Pixels drawn on the GPU are used where they are; going through TextureName could overwrite
    // them with older CPU ones.
    if (rt.GpuIsNewer() && rt.gpu.resource && rt.gpu.resource->BelongsTo(alive)) {
        if (auto* tex = dynamic_cast<GlTexture*>(color.gpu.resource.get())) return tex->name;
    }
    // The CPU image is the truth (headless-made or never drawn): upload it.
    rt.CpuImage();
    return TextureName(&color);
}

// Hands out the same texture for the same index, resized as asked, so a repeated call reuses the
// earlier pass's storage. The index must lie within `chain`; it is not checked here.
RenderTexture& GlRenderer::Impl::ChainTexture(int index, int width, int height) {
    auto& slot = chain[static_cast<std::size_t>(index)];
    if (!slot)
        slot = std::make_unique<RenderTexture>(width, height, 24);
    else
        slot->Resize(width, height);
    return *slot;
}

}  // namespace Engine
