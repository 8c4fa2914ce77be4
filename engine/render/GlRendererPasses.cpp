// The OpenGL renderer's passes: each camera's sky, meshes (instanced, batched by mesh and
// texture), sprites, trails and particles, the image effects and the UI list last. Everything
// per object travels in instance or vertex attributes; uniforms change per camera and batch.
#include "engine/render/GlRendererImpl.h"

namespace Engine {
// Packs the fog state into one vec4: start, end, an on flag and an additive flag. With fog off the
// range is still 0 to 1, so its length is not zero, and the colour uniform keeps its former value.
// The program that owns both locations must be in use, because glUniform writes to the current
// program.
void GlRenderer::Impl::SetFog(GLint fog, GLint fogColor, bool additive) const {
    const RenderSettings* settings = RenderSettings::Current();
    if (settings && settings->fog) {
        glUniform4f(fog, settings->fogStart, settings->fogEnd, 1.0f, additive ? 1.0f : 0.0f);
        glUniform3f(fogColor, settings->fogColor.r, settings->fogColor.g, settings->fogColor.b);
    } else {
        glUniform4f(fog, 0, 1, 0, 0);
    }
}

// How far the camera's meshes and sprites need drawing. Past the fog's end every surface is the
// fog colour (and additive ones add nothing); when the camera clears to that very colour such
// a surface looks exactly like the empty background, so it is clipped away instead of being
// rasterised - the tower feet under the track go deep into the fog. Depth values stay as they
// are, unlike a nearer far plane, so what hides what does not change.
float GlRenderer::Impl::FogClipDepth(const Camera& camera) {
    // Just under the largest float (about 3.4e38), so no ordinary view depth reaches it and the
    // same comparison and uniform serve with and without clipping.
    constexpr float kNoClip = 3.0e38f;
    const RenderSettings* settings = RenderSettings::Current();
    // Only a solid colour clear guarantees what lies behind a clipped surface. With a skybox, or a
    // picture kept from an earlier camera, the missing surface would show.
    if (!settings || !settings->fog || camera.clearFlags != CameraClearFlags::SolidColor) return kNoClip;
    const Color& bg = camera.backgroundColor;
    const Color& fog = settings->fogColor;
    // Compared after To8, so float differences that vanish in the conversion do not turn the
    // clipping off.
    if (To8(bg.r) != To8(fog.r) || To8(bg.g) != To8(fog.g) || To8(bg.b) != To8(fog.b)) return kNoClip;
    return settings->fogEnd;
}

namespace {
// The smallest view depth of a box: nothing inside it is nearer the camera along `forward`.
float NearestDepth(const Aabb& box, const Vec3& eye, const Vec3& forward) {
    // The second dot product is the box's half length along `forward`. With the centre 50 ahead,
    // extents (2, 3, 4) and forward (0, 0, 1) the result is 50 - 4 = 46. `forward` must have unit
    // length for this to be a distance, and the result is negative when the box reaches behind the
    // eye.
    return glm::dot(box.Center() - eye, forward) - glm::dot(box.Extents(), glm::abs(forward));
}
}  // namespace

// Draws straight into the camera's target when no effect is active. Otherwise the picture goes
// through two work textures that swap roles after each effect, and a last copy puts it in the
// viewport. The chain fields describe that final destination while the effects run.
void GlRenderer::Impl::RenderCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture;
    const int tw = camera.TargetWidth(), th = camera.TargetHeight();
    Viewport vp;
    // The origin is clamped to the target and rounded to whole pixels: x = 0.5 on a target 1280
    // wide gives 640.
    vp.x = static_cast<int>(std::lround(std::clamp(camera.rect.x, 0.0f, 1.0f) * tw));
    vp.y = static_cast<int>(std::lround(std::clamp(camera.rect.y, 0.0f, 1.0f) * th));
    vp.width = camera.PixelWidth();
    vp.height = camera.PixelHeight();
    // Mirrors the rectangle vertically. In a target 600 high, a viewport at y = 0 with height 300
    // moves to 600 - 0 - 300 = 300.
    if (target) vp.y = th - vp.y - vp.height;  // targets are stored top row first

    bool anyEffect = false;
    for (ImageEffect* e : camera.ImageEffects()) anyEffect = anyEffect || IsEffectActive(e);
    if (!anyEffect) {
        DrawCamera(camera, target, vp);
        if (target) target->MarkGpuNewer(true);
        return;
    }

    // Effects: draw into a work texture, run the chain, then copy to the camera's target.
    RenderTexture* current = &ChainTexture(0, vp.width, vp.height);
    // Work textures have the size of the viewport, not of the target, so the camera is drawn at
    // origin 0, 0 here and moved to its place only by the final Pass.
    RenderTexture* spare = &ChainTexture(1, vp.width, vp.height);
    DrawCamera(camera, current, {0, 0, vp.width, vp.height});
    current->MarkGpuNewer(true);
    // The former chain state is kept in locals and put back after the loop, so a call made while
    // another chain is running leaves that chain's destination as it was.
    const bool wasInChain = inChain;
    RenderTexture* const previousTarget = chainTarget;
    const Viewport previousViewport = chainViewport;
    inChain = true;
    chainTarget = target;
    chainViewport = vp;
    // By index: an effect may add or remove effects while it runs.
    for (std::size_t i = 0; i < camera.ImageEffects().size(); ++i) {
        ImageEffect* e = camera.ImageEffects()[i];
        if (!IsEffectActive(e)) continue;
        e->OnRenderImage(*current, *spare);
        // The effect's output becomes the next input. With two active effects the first reads
        // texture 0 and writes 1, the second reads 1 and writes 0; after the loop `current` holds
        // the result for any number of effects.
        std::swap(current, spare);
    }
    inChain = wasInChain;
    chainTarget = previousTarget;
    chainViewport = previousViewport;
    // Work textures hold the top row first while the window's rows start at the bottom, so the
    // copy flips only when it goes to the window.
    Pass(nullptr, 0, *current, target, vp, target == nullptr);
    if (target) target->MarkGpuNewer(true);
}

// Clears, then draws sky, meshes and dynamic geometry in that order: the sky writes no depth and
// so must lie beneath the rest, and blended dynamic geometry needs the depth of the opaque meshes
// already in place.
void GlRenderer::Impl::DrawCamera(Camera& camera, RenderTexture* target, const Viewport& vp) {
    BindTarget(target, vp);
    const bool flipped = target != nullptr;
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering part
    // of the target would wipe the other cameras' pixels.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    // glClear also obeys the write masks, so both are opened first; a mask left closed by an
    // earlier pass would leave old depth or colour behind.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const RenderSettings* settings = RenderSettings::Current();
    const Material* sky = settings ? settings->skybox : nullptr;
    const Color bg = camera.backgroundColor;
    // Backgrounds are opaque, so pictures of a camera (captures, screenshots) are too.
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            // Colour is cleared here too, because the sky is skipped when there is no sky material
            // or the camera has no transform. The background colour then shows instead.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    if (camera.clearFlags == CameraClearFlags::Skybox && sky && sky->shader == ShaderKind::Sky)
        DrawSky(camera, *sky, flipped);

    Mat4 projection = camera.ProjectionMatrix();
    // Targets are drawn upside down so their rows come out top row first, like every Image.
    if (flipped) projection = glm::scale(Mat4(1.0f), Vec3(1, -1, 1)) * projection;
    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProj = projection * view;
    // Mirroring y reverses the winding of every triangle on screen. Without the matching change of
    // front face, culling would drop the sides that face the camera.
    glFrontFace(flipped ? GL_CW : GL_CCW);
    // Must be set before the two draw calls below: both cull whole objects against it and send it
    // to their shaders.
    clipDepth = FogClipDepth(camera);
    glEnable(GL_CLIP_DISTANCE0);
    DrawMeshes(viewProj, view, camera);
    DrawDynamic(viewProj, view, camera);
    // Clipping and winding go back to their defaults here, since the image passes and the UI do
    // not set them.
    glDisable(GL_CLIP_DISTANCE0);
    glFrontFace(GL_CCW);
}

// Covers the viewport with one triangle and hands the shader the camera's axes, scaled to the
// edges of the view, so that a direction can be formed for each pixel.
void GlRenderer::Impl::DrawSky(const Camera& camera, const Material& sky, bool flipped) {
    const Transform* t = camera.GetTransform();
    if (!t) return;
    const Quat q = glm::normalize(t->Rotation());
    // Half the view's height at distance 1. A 60 degree field gives tan(30) = 0.577, and an aspect
    // of 2 makes the half width 1.155. The clamp keeps the angle below 180 degrees, where the
    // tangent has no finite value. An orthographic camera has no field of view, so 60 stands in
    // for it.
    const float tanHalf = std::tan(
        glm::radians(std::clamp(camera.orthographic ? 60.0f : camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const Vec3 right = q * Vec3(1, 0, 0) * (tanHalf * camera.Aspect());
    // No projection matrix is involved here, so the upside down drawing into targets is done by
    // negating the up axis.
    const Vec3 up = q * Vec3(0, 1, 0) * (tanHalf * (flipped ? -1.0f : 1.0f));
    const Vec3 forward = q * Vec3(0, 0, 1);
    const Color top = sky.GetColor("_TopColor");
    const float exponent = sky.HasProperty("_Exponent") ? sky.GetFloat("_Exponent") : 1.0f;
    skyProgram.Use();
    glUniform3fv(skyU.right, 1, glm::value_ptr(right));
    glUniform3fv(skyU.up, 1, glm::value_ptr(up));
    glUniform3fv(skyU.forward, 1, glm::value_ptr(forward));
    glUniform3f(skyU.horizon, sky.color.r, sky.color.g, sky.color.b);
    glUniform3f(skyU.top, top.r, top.g, top.b);
    // An exponent of zero or less is replaced by 1, the same value used when the property is
    // missing.
    glUniform1f(skyU.exponent, exponent > 0 ? exponent : 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The triangle takes no vertex data, but a core profile still needs a vertex array bound in
    // order to draw.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    // Depth writes come back on for the meshes. The depth test stays off until DrawMeshBatches or
    // DrawDynamic enables it.
    glDepthMask(GL_TRUE);
}

// Runs three steps that share member lists: CollectMeshes fills `opaque` and `transparent`,
// BatchMeshes turns them into `instances` and `meshBatches`, and DrawMeshBatches draws those. The
// instance buffer must be filled between the last two, since batches refer to it by instance
// number.
void GlRenderer::Impl::DrawMeshes(const Mat4& viewProj, const Mat4& view, const Camera& camera) {
    RenderWorld* world = RenderWorld::Current();
    if (!world) return;
    CollectMeshes(*world, camera);
    if (opaque.empty() && transparent.empty()) return;
    const std::size_t firstTransparentBatch = BatchMeshes();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // One upload serves all batches of this camera. Giving the buffer new storage lets the driver
    // keep the old one for draws still in progress.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);

    meshProgram.Use();
    glUniformMatrix4fv(meshU.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(meshU.view, 1, GL_FALSE, glm::value_ptr(view));
    const RenderSettings* settings = RenderSettings::Current();
    const Color ambient = settings ? settings->ambientLight : Color(0.4f, 0.4f, 0.4f);
    glUniform3f(meshU.ambient, ambient.r, ambient.g, ambient.b);
    const Light* sun = world->Sun();
    // Without a sun the colour and intensity are zero, so the direction has no light to carry; it
    // is still a unit vector, which keeps any normalising well defined.
    const Vec3 lightDir = sun ? sun->Direction() : Vec3(0, -1, 0);
    const Color lightColor = sun ? sun->color : Color::Black();
    const float intensity = sun ? sun->intensity : 0.0f;
    glUniform3fv(meshU.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3f(meshU.lightColor, lightColor.r * intensity, lightColor.g * intensity,
                lightColor.b * intensity);
    // Sent as not additive. DrawMeshBatches relies on this and sends fog again only on entering or
    // leaving additive batches.
    SetFog(meshU.fog, meshU.fogColor, false);
    glUniform1f(meshU.clipDepth, clipDepth);

    DrawMeshBatches(firstTransparentBatch);
}

// The camera's visible meshes, opaque ones apart from the blended ones.
void GlRenderer::Impl::CollectMeshes(RenderWorld& world, const Camera& camera) {
    // A camera without a transform is treated as standing at the origin and looking along +z.
    const Frustum& frustum = camera.CullingFrustum();
    const Transform* ct = camera.GetTransform();
    const Vec3 eye = ct ? ct->Position() : Vec3(0);
    const Vec3 forward = ct ? glm::normalize(ct->Forward()) : Vec3(0, 0, 1);

    // Cleared before filling because the lists are members reused by each camera; clear keeps
    // their memory.
    opaque.clear();
    transparent.clear();
    for (RendererComponent* r : world.Renderers()) {
        // The kind test has to come first, as it is what makes the static_cast below valid.
        if (r->GetKind() != RendererComponent::Kind::Mesh || !r->IsActiveAndEnabled()) continue;
        auto* mr = static_cast<MeshRenderer*>(r);
        if (!mr->mesh || mr->mesh->indices.empty() || !camera.IsLayerVisible(mr->gameObject->layer)) continue;
        const Aabb bounds = mr->WorldBounds();
        // Wholly past the clip depth: every vertex would be clipped, so none is shaded.
        if (!frustum.Intersects(bounds) || NearestDepth(bounds, eye, forward) >= clipDepth) continue;
        const Material* m = mr->SharedMaterial();
        // A mesh without a material is drawn as lit, and BatchMeshes gives it white, no emission
        // and an unscaled texture.
        const ShaderKind kind = m ? m->shader : ShaderKind::Lit;
        MeshItem item{mr,
                      mr->mesh.get(),
                      m,
                      TextureName(m ? m->mainTexture : nullptr),
                      kind == ShaderKind::Lit || kind == ShaderKind::Transparent,
                      kind,
                      glm::dot(bounds.Center() - eye, forward)};
        // Depth is measured to the centre of the bounds, so the order of blended meshes is per
        // object; large ones that overlap in depth are ordered by their centres alone.
        if (kind == ShaderKind::Transparent || kind == ShaderKind::Additive)
            transparent.push_back(item);
        else
            opaque.push_back(item);
    }
}

// Opaque meshes by state, blended ones back to front, as instances in batches of one mesh and
// texture. Returns the first blended batch. Software GL shades every fragment that passes the
// depth test, so opaque instances go nearest first inside each batch and the batches go by
// their nearest instance: the towers behind the track then cost little more than the pixels
// that show.
std::size_t GlRenderer::Impl::BatchMeshes() {
    // The first three keys put meshes that can share a draw next to each other; depth orders only
    // the instances within such a run. Texture and mesh are compared merely to group equals, so
    // their actual order has no meaning.
    std::sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.lit != b.lit) return a.lit < b.lit;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.depth < b.depth;
    });
    // Blending depends on what is already drawn, so distance is the only key here, even if that
    // splits meshes of one kind into more batches.
    std::sort(transparent.begin(), transparent.end(),
              [](const MeshItem& a, const MeshItem& b) { return a.depth > b.depth; });

    instances.clear();
    meshBatches.clear();
    // Writes one instance and either extends the last batch or starts a new one. Items must
    // therefore arrive in their final order, because a batch can only grow at the end of
    // `instances`.
    auto add = [this](const MeshItem& item) {
        const Mat4& model = item.renderer->gameObject->GetTransform()->LocalToWorld();
        // Keeps normals perpendicular to the surface under uneven scaling. A mesh stretched by 2
        // along x has its normals' x scaled by 0.5. A zero scale on an axis has no inverse.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
        const Material* m = item.material;
        const Color c = m ? m->color : Color::White();
        const Color e = m ? m->emission : Color(0, 0, 0, 1);
        const Vec2 scale = m ? m->mainTextureScale : Vec2(1);
        const Vec2 offset = m ? m->mainTextureOffset : Vec2(0);
        Instance in{};
        std::memcpy(in.model, glm::value_ptr(model), sizeof(in.model));
        // Each of the three columns takes four floats, so column 1, row 2 goes to element 6.
        // DrawMeshBatches reads the columns 16 bytes apart to match.
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) in.normal[col * 4 + row] = normal[col][row];
        in.color[0] = c.r, in.color[1] = c.g, in.color[2] = c.b, in.color[3] = c.a;
        in.emission[0] = e.r, in.emission[1] = e.g, in.emission[2] = e.b, in.emission[3] = 0;
        in.uvTransform[0] = scale.x, in.uvTransform[1] = scale.y, in.uvTransform[2] = offset.x,
        in.uvTransform[3] = offset.y;
        if (!meshBatches.empty()) {
            MeshBatch& last = meshBatches.back();
            // Only the last batch is considered, which keeps the blended order intact. The range
            // test makes sure the batch's instances are contiguous, as one instanced draw reads
            // them in a single run.
            if (last.mesh == item.mesh && last.texture == item.texture && last.kind == item.kind &&
                last.firstInstance + last.count == instances.size()) {
                ++last.count;
                instances.push_back(in);
                return;
            }
        }
        // `nearest` takes the depth of the batch's first item. For opaque batches the sort above
        // makes that the smallest one.
        meshBatches.push_back(
            {item.mesh, item.texture, item.lit, item.kind, instances.size(), 1, item.depth});
        instances.push_back(in);
    };
    for (const MeshItem& item : opaque) add(item);
    // Taken before any blended item is added, so it splits the list in two: lower numbers are
    // opaque, and the sort below touches only those.
    const std::size_t firstTransparentBatch = meshBatches.size();
    // Insertion sort: a few dozen batches, and no buffer each frame.
    for (std::size_t i = 1; i < firstTransparentBatch; ++i)
        for (std::size_t j = i; j > 0 && meshBatches[j].nearest < meshBatches[j - 1].nearest; --j)
            std::swap(meshBatches[j], meshBatches[j - 1]);
    for (const MeshItem& item : transparent) add(item);

    return firstTransparentBatch;
}

// Walks the batches in order and changes GL state only where it differs from the previous batch.
// Opaque batches come first, so the depth they write hides the blended surfaces behind them.
void GlRenderer::Impl::DrawMeshBatches(std::size_t firstTransparentBatch) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    // -1 matches neither state, so the first batch drawn sets both.
    int lit = -1;
    int blend = -1;  // 0 opaque, 1 alpha, 2 additive
    for (std::size_t b = 0; b < meshBatches.size(); ++b) {
        const MeshBatch& batch = meshBatches[b];
        GlMeshBuffers* buffers = Buffers(*batch.mesh);
        if (buffers->indexCount == 0) continue;
        const int wantBlend = b < firstTransparentBatch ? 0 : batch.kind == ShaderKind::Additive ? 2 : 1;
        if (wantBlend != blend) {
            if (wantBlend == 0) {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                // Opaque surfaces keep the cleared, opaque alpha whatever their colour's alpha.
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
            } else {
                glEnable(GL_BLEND);
                // Blended surfaces are still tested against the opaque depth, but do not write
                // their own, so one of them cannot hide another drawn later.
                glDepthMask(GL_FALSE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                // Alpha has its own factors so that an opaque target stays opaque: source alpha
                // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1. The additive case leaves the target's alpha
                // untouched.
                if (wantBlend == 1)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            }
            // `blend` still holds the previous state here, so it must be updated after this test.
            // From the initial -1 to opaque or alpha nothing is sent, because DrawMeshes has
            // already set that fog.
            if ((wantBlend == 2) != (blend == 2)) SetFog(meshU.fog, meshU.fogColor, wantBlend == 2);
            blend = wantBlend;
        }
        if (static_cast<int>(batch.lit) != lit) {
            lit = batch.lit;
            glUniform1i(meshU.lit, lit);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glBindVertexArray(buffers->vao);
        // glVertexAttribPointer records the buffer bound at the moment of the call, so the
        // instance buffer has to be bound before the pointers are set.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // The draw call has no first instance argument, so the pointers themselves are moved to
        // the batch's start. A batch whose firstInstance is 10 begins 10 * sizeof(Instance) bytes
        // in.
        const std::size_t base = batch.firstInstance * sizeof(Instance);
        const GLsizei stride = sizeof(Instance);
        // A mat4 attribute occupies four consecutive slots, one for each column of 16 bytes: 4 to
        // 7 for the model, then 8 to 10 for the normal matrix.
        for (GLuint col = 0; col < 4; ++col)
            glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + offsetof(Instance, model) + col * 16));
        for (GLuint col = 0; col < 3; ++col)
            glVertexAttribPointer(
                8 + col, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<const void*>(base + offsetof(Instance, normal) + col * 16));
        glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, emission)));
        glVertexAttribPointer(13, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, uvTransform)));
        glDrawElementsInstanced(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++drawCalls;
    }
    // Puts the write masks back for whatever draws next; the opaque state had closed the alpha
    // channel.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

// Called after a renderer has appended its indices, with the index count from before. If
// firstIndex is 12 and there are now 18 indices, the new range holds 6. It joins only the last
// batch, so the sorted drawing order is kept.
void GlRenderer::Impl::AddDynamicBatch(GLuint texture, bool additive, std::size_t firstIndex) {
    const std::size_t count = dynamicIndexData.size() - firstIndex;
    if (count == 0) return;
    if (!dynamicBatches.empty()) {
        DynamicBatch& last = dynamicBatches.back();
        if (last.texture == texture && last.additive == additive &&
            last.firstIndex + last.count == firstIndex) {
            last.count += count;
            return;
        }
    }
    dynamicBatches.push_back({texture, additive, firstIndex, count});
}

void GlRenderer::Impl::AppendSprite(SpriteRenderer& sr) {
    Vec3 corners[4];
    // Fails before anything is appended, so a sprite without corners leaves no trace in the shared
    // lists.
    if (!sr.WorldCorners(corners)) return;
    const Sprite& s = *sr.sprite;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (s.texture && s.texture->Width() > 0 && s.texture->Height() > 0) {
        const float w = static_cast<float>(s.texture->Width()), h = static_cast<float>(s.texture->Height());
        // The rectangle is x, y, width, height in texels, with y counted from the top row. x = 32
        // and width 64 in a texture 256 wide give u from 0.125 to 0.375. Without a usable texture
        // size the full 0 to 1 range stays.
        u0 = s.rect.x / w;
        u1 = (s.rect.x + s.rect.z) / w;
        vTop = s.rect.y / h;
        vBottom = (s.rect.y + s.rect.w) / h;
    }
    // Swapping the texture coordinates mirrors the picture while the corners, and so the bounds,
    // stay where they are.
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(vTop, vBottom);
    const Material* m = sr.SharedMaterial();
    const Color c = m ? Multiply(sr.color, m->color) : sr.color;
    const std::uint8_t rgba[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    // Indices count from the start of the shared vertex list, so the base must be read before this
    // sprite's vertices are added. A base of 8 yields 8, 9, 10 and 8, 10, 11.
    const auto base = static_cast<std::uint32_t>(dynamicVertexData.size());
    const std::size_t firstIndex = dynamicIndexData.size();
    for (int i = 0; i < 4; ++i)
        dynamicVertexData.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                     {uv[i].x, uv[i].y},
                                     {rgba[0], rgba[1], rgba[2], rgba[3]}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) dynamicIndexData.push_back(base + i);
    AddDynamicBatch(TextureName(s.texture), m && m->shader == ShaderKind::Additive, firstIndex);
}

// Builds a ribbon with two vertices per point, spread sideways so that its flat side faces the
// eye. Fewer than two points make no segment.
void GlRenderer::Impl::AppendTrail(TrailRenderer& trail, const Vec3& eye) {
    const std::size_t n = trail.PointCount();
    if (n < 2) return;
    const Material* m = trail.SharedMaterial();
    const Color tint = m ? m->color : Color::White();
    const auto base = static_cast<std::uint32_t>(dynamicVertexData.size());
    const std::size_t firstIndex = dynamicIndexData.size();
    Vec3 lastSide(1, 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const TrailRenderer::Point& p = trail.GetPoint(i);
        // The direction at a point runs from its previous to its next neighbour, which smooths the
        // bends. At either end the missing neighbour is the point itself, so only one segment
        // counts.
        const Vec3 before = trail.GetPoint(i > 0 ? i - 1 : i).position;
        const Vec3 after = trail.GetPoint(i + 1 < n ? i + 1 : i).position;
        Vec3 side = glm::cross(after - before, eye - p.position);
        const float len = glm::length(side);
        // The cross product vanishes when neighbouring points coincide or the trail runs straight
        // at the eye. The previous side is reused then, which avoids dividing by zero; the very
        // first point falls back to the x axis.
        side = len > 1e-6f ? side / len : lastSide;
        lastSide = side;
        const Vec3 offset = side * (trail.WidthAt(p.age) * 0.5f);
        const Color c = Multiply(trail.ColorAt(p.age), tint);
        const std::uint8_t rgba[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
        // The texture runs along the trail by age: a point 0.5 old in a trail with time 2 gets u =
        // 0.25.
        const float u = trail.time > 0 ? p.age / trail.time : 0.0f;
        const Vec3 a = p.position - offset, b = p.position + offset;
        dynamicVertexData.push_back({{a.x, a.y, a.z}, {u, 1}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
        dynamicVertexData.push_back({{b.x, b.y, b.z}, {u, 0}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
    // Point i owns vertices base + 2i and base + 2i + 1, and each pair of neighbours is joined by
    // two triangles. Three points give 6 vertices, 4 triangles and 12 indices.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t k = base + i * 2;
        for (std::uint32_t j : {k, k + 1, k + 3, k, k + 3, k + 2}) dynamicIndexData.push_back(j);
    }
    AddDynamicBatch(TextureName(m ? m->mainTexture : nullptr), m && m->shader == ShaderKind::Additive,
                    firstIndex);
}

// Turns each particle into a square facing the camera. `right` and `up` must be the camera's unit
// axes, which are the same for all particles, so no direction is worked out for each one.
void GlRenderer::Impl::AppendParticles(ParticleEmitter& emitter, const Vec3& right, const Vec3& up) {
    if (emitter.ParticleCount() == 0) return;
    const Material* m = emitter.SharedMaterial();
    const Color tint = m ? m->color : Color::White();
    Texture* texture = m && m->mainTexture ? m->mainTexture : &particleDot;
    // Unlike sprites and trails, particles without a material are additive, and without a texture
    // they use the dot picture.
    const bool additive = !m || m->shader == ShaderKind::Additive;
    const std::size_t firstIndex = dynamicIndexData.size();
    for (const ParticleEmitter::Particle& p : emitter.Particles()) {
        const float half = emitter.SizeAt(p) * 0.5f;
        const Vec3 r = right * half, u = up * half;
        const Color c = Multiply(emitter.ColorAt(p), tint);
        const std::uint8_t rgba[4] = {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                 p.position - r + u};
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const auto base = static_cast<std::uint32_t>(dynamicVertexData.size());
        for (int i = 0; i < 4; ++i)
            dynamicVertexData.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                         {uv[i].x, uv[i].y},
                                         {rgba[0], rgba[1], rgba[2], rgba[3]}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) dynamicIndexData.push_back(base + i);
    }
    // The emitter's particles share one texture and blend mode, so a single range covers them all,
    // in the order in which the emitter holds them.
    AddDynamicBatch(TextureName(texture), additive, firstIndex);
}

// Collects everything that is not a mesh, sorts it, appends its triangles to shared CPU lists and
// draws those in merged batches. It runs after DrawMeshes and tests against the depth written
// there.
void GlRenderer::Impl::DrawDynamic(const Mat4& viewProj, const Mat4& view, const Camera& camera) {
    RenderWorld* world = RenderWorld::Current();
    if (!world) return;
    const Frustum& frustum = camera.CullingFrustum();
    const Transform* ct = camera.GetTransform();
    const Vec3 eye = ct ? ct->Position() : Vec3(0);
    const Quat q = ct ? glm::normalize(ct->Rotation()) : Quat(1, 0, 0, 0);
    // Built from the normalised rotation, so the axes have unit length as NearestDepth and the
    // particle squares require.
    const Vec3 forward = q * Vec3(0, 0, 1), right = q * Vec3(1, 0, 0), up = q * Vec3(0, 1, 0);

    dynamicItems.clear();
    for (RendererComponent* r : world->Renderers()) {
        const auto kind = r->GetKind();
        if (kind == RendererComponent::Kind::Mesh || !r->IsActiveAndEnabled()) continue;
        if (!camera.IsLayerVisible(r->gameObject->layer)) continue;
        const Aabb bounds = r->WorldBounds();
        if (!frustum.Intersects(bounds) || NearestDepth(bounds, eye, forward) >= clipDepth) continue;
        // The group number serves twice: as a sorting key between equal sorting orders, and to
        // pick the right cast further down.
        const int group = kind == RendererComponent::Kind::Sprite  ? 0
                          : kind == RendererComponent::Kind::Trail ? 1
                                                                   : 2;
        dynamicItems.push_back({r, group, glm::dot(bounds.Center() - eye, forward)});
    }
    if (dynamicItems.empty()) return;
    // sortingOrder outranks distance: an item of order 1 is drawn over one of order 0 even when it
    // is farther away. At equal order come sprites, then trails, then particles, and only within a
    // group does the farther one go first.
    std::sort(dynamicItems.begin(), dynamicItems.end(), [](const DynamicItem& a, const DynamicItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.group != b.group) return a.group < b.group;
        return a.depth > b.depth;
    });

    // Cleared together, since batches hold positions in the index list and indices hold positions
    // in the vertex list.
    dynamicVertexData.clear();
    dynamicIndexData.clear();
    dynamicBatches.clear();
    for (const DynamicItem& item : dynamicItems) {
        switch (item.group) {
            case 0:
                AppendSprite(*static_cast<SpriteRenderer*>(item.renderer));
                break;
            case 1:
                AppendTrail(*static_cast<TrailRenderer*>(item.renderer), eye);
                break;
            default:
                AppendParticles(*static_cast<ParticleEmitter*>(item.renderer), right, up);
                break;
        }
    }
    // Items may have added nothing, such as a trail with one point or an emitter without
    // particles.
    if (dynamicBatches.empty()) return;

    // Bound before the uploads because the element buffer binding belongs to the vertex array; the
    // index upload below goes to the buffer attached to this one.
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicVertexData.size() * sizeof(DynamicVertex)),
                 dynamicVertexData.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(dynamicIndexData.size() * sizeof(std::uint32_t)),
                 dynamicIndexData.data(), GL_STREAM_DRAW);
    dynamicProgram.Use();
    glUniformMatrix4fv(dynU.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(dynU.view, 1, GL_FALSE, glm::value_ptr(view));
    glUniform1f(dynU.clipDepth, clipDepth);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Sorted drawing order decides what covers what here, so these triangles are tested against
    // depth but write none.
    glDepthMask(GL_FALSE);
    // Trails and turned sprites may show either side to the camera, so neither side is culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    int additive = -1;
    for (const DynamicBatch& b : dynamicBatches) {
        if (static_cast<int>(b.additive) != additive) {
            additive = b.additive;
            if (additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Fog depends on the blend mode, so it is sent with each change. Starting from -1
            // means the first batch sends it too.
            SetFog(dynU.fog, dynU.fogColor, b.additive);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(b.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

// Regroups the UI's triangles by texture without changing what any pixel shows: a triangle
// joins the latest earlier group of its texture when nothing drawn in between overlaps it
// (boxes touching count as overlapping). Software GL pays far more for a change of texture
// than for a draw, and text, icons and plain panels alternate down the list.
void GlRenderer::Impl::GroupUi(const UiDrawList& ui, std::size_t from) {
    // Works in two steps: the first assigns each triangle to a group, the second lays the groups
    // out one after another in groupedUiIndices. The vertices stay as they are; only the indices
    // are rearranged.
    uiBatches.clear();
    uiTriangleBatch.clear();
    groupedUiIndices.clear();
    const std::size_t total = ui.indices.size();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const UiDrawCommand& c : ui.commands) {
        // Widened to size_t before adding, so the sum does not wrap at 32 bits where size_t is
        // wider, then limited to the indices that exist.
        const std::size_t end = std::min<std::size_t>(std::size_t{c.firstIndex} + c.indexCount, total);
        // Indices before `from` are left out, and a remainder of fewer than three indices makes no
        // triangle.
        for (std::size_t i = std::max<std::size_t>(c.firstIndex, from); i + 3 <= end; i += 3) {
            // Starts inside out, so the first vertex sets all four sides.
            float x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
            bool finite = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::uint32_t v = ui.indices[i + k];
                if (v >= ui.vertices.size()) {
                    finite = false;
                    continue;
                }
                const UiVertex& p = ui.vertices[v];
                finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            // An infinite box overlaps every other, so this triangle cannot move ahead of a group
            // of another texture, and later triangles cannot move ahead of it.
            if (!finite) x0 = y0 = -kInf, x1 = y1 = kInf;  // stays where it is, and so does all else
            std::size_t target = uiBatches.size();
            // Searches from the newest group backwards. For a panel, text, then a second panel
            // clear of the text, the second panel passes the text's group and joins the first: two
            // groups instead of three. If it touched the text, the search would stop and open a
            // third.
            for (std::size_t j = uiBatches.size(); j-- > 0;) {
                const UiBatch& b = uiBatches[j];
                // Tested before the overlap, because joining a group that the triangle overlaps is
                // harmless: triangles within a group keep their list order.
                if (b.texture == c.texture) {
                    target = j;
                    break;
                }
                if (x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1) break;
            }
            if (target == uiBatches.size()) uiBatches.push_back({c.texture, x0, y0, x1, y1, 0, 0});
            UiBatch& b = uiBatches[target];
            // The box grows to hold all the group's triangles. It may cover empty space between
            // them, which at worst prevents a merge.
            b.x0 = std::min(b.x0, x0), b.y0 = std::min(b.y0, y0);
            b.x1 = std::max(b.x1, x1), b.y1 = std::max(b.y1, y1);
            b.count += 3;
            // Stored as pairs of group number and first index, which is why the loop below steps
            // by 2.
            uiTriangleBatch.push_back(static_cast<std::uint32_t>(target));
            uiTriangleBatch.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // A running sum gives each group its place: counts of 6, 3 and 9 start at 0, 6 and 15, for 18
    // in total. The counts are then zeroed to serve as write positions and have their old values
    // again after the copy.
    std::size_t next = 0;
    for (UiBatch& b : uiBatches) {
        b.first = next;
        next += b.count;
        b.count = 0;
    }
    groupedUiIndices.resize(next);
    // Walking the pairs in the order they were recorded keeps the list order within each group.
    for (std::size_t t = 0; t < uiTriangleBatch.size(); t += 2) {
        UiBatch& b = uiBatches[uiTriangleBatch[t]];
        const std::uint32_t i = uiTriangleBatch[t + 1];
        for (std::size_t k = 0; k < 3; ++k) groupedUiIndices[b.first + b.count + k] = ui.indices[i + k];
        b.count += 3;
    }
}

// Draws to the whole window without depth, so later triangles cover earlier ones; it therefore has
// to follow the cameras.
void GlRenderer::Impl::DrawUi(const UiDrawList& ui, std::size_t from) {
    if (ui.commands.empty() || ui.vertices.empty()) return;
    const int w = DrawableWidth(), h = DrawableHeight();
    BindTarget(nullptr, {0, 0, w, h});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The vertex array comes first, as it carries the element buffer that the index upload writes
    // to.
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    // A canvas at rest hands over the very same list frame after frame: the buffers sent
    // last time still hold it, grouped as before.
    const bool same =
        from == sentUiFrom && ui.vertices.size() == sentUiVertices.size() &&
        ui.indices.size() == sentUiIndices.size() &&
        std::memcmp(ui.vertices.data(), sentUiVertices.data(), ui.vertices.size() * sizeof(UiVertex)) == 0 &&
        std::memcmp(ui.indices.data(), sentUiIndices.data(), ui.indices.size() * sizeof(std::uint32_t)) == 0;
    if (!same) {
        GroupUi(ui, from);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)),
                     ui.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(groupedUiIndices.size() * sizeof(std::uint32_t)),
                     groupedUiIndices.data(), GL_STREAM_DRAW);
        // Kept as copies rather than pointers, so the next comparison does not depend on what the
        // caller does with its list.
        sentUiVertices.assign(ui.vertices.begin(), ui.vertices.end());
        sentUiIndices.assign(ui.indices.begin(), ui.indices.end());
        sentUiFrom = from;
    }
    uiProgram.Use();
    // Sent on each call, even for an unchanged list, because the window's size can change without
    // it.
    glUniform2f(uiScreen, static_cast<float>(w), static_cast<float>(h));
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : uiBatches) {
        if (b.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, TextureName(b.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(b.first * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Runs one full viewport draw from `src` to `dst`, where a null `dst` means the window. A null
// material, or one without an effect, gives a plain copy.
void GlRenderer::Impl::Pass(const Material* material, int pass, RenderTexture& src, RenderTexture* dst,
                            const Viewport& vp, bool flip) {
    if (dst == &src) {
        // Reading and writing one texture is undefined in GL; go through a copy.
        RenderTexture& copy = ChainTexture(2, src.Width(), src.Height());
        // The copy is unflipped and of the same size, so the repeated pass reads exactly the same
        // picture. Neither of the two calls leaves the source equal to its destination in the
        // ordinary case of a `src` outside slot 2.
        Pass(nullptr, 0, src, &copy, {0, 0, src.Width(), src.Height()}, false);
        Pass(material, pass, copy, dst, vp, flip);
        return;
    }
    const GlProgram* program = &copyProgram;
    const PostUniforms* u = &copyU;
    // Programs other than the copy are chosen only when there is a material, so the branches below
    // may use it without testing for null.
    const EffectShader effect = material ? material->effect : EffectShader::None;
    if (effect == EffectShader::Grayscale)
        program = &grayProgram, u = &grayU;
    else if (effect == EffectShader::Blur)
        program = &blurProgram, u = &blurU;
    else if (effect == EffectShader::Bloom && pass == 1)
        program = &brightProgram, u = &brightU;
    else if (effect == EffectShader::Bloom && pass == 2)
        program = &bloomBlurProgram, u = &bloomBlurU;
    else if (effect == EffectShader::Bloom)
        program = &combineProgram, u = &combineU;

    const GLuint source = SourceTexture(src);
    GLuint bloom = 0;
    if (program == &combineProgram) {
        Texture* t = material->GetTexture("_Bloom");
        // The combine program samples a second texture, so one has to be supplied even when the
        // material has none.
        bloom = t ? TextureName(t) : TextureName(&black);
    }
    BindTarget(dst, vp);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    program->Use();
    glUniform2f(u->dstOrigin, static_cast<float>(vp.x), static_cast<float>(vp.y));
    glUniform2f(u->dstSize, static_cast<float>(vp.width), static_cast<float>(vp.height));
    glUniform1i(u->flip, flip ? 1 : 0);
    // The locations a, b and c have a different meaning and type in each program: `a` is a float
    // for gray, a vec2 for blur and a vec4 for the bloom steps. The call must match the type, or
    // GL rejects it and the uniform keeps its old value.
    if (program == &grayProgram) {
        glUniform1f(u->a, material->GetFloat("intensity"));
    } else if (program == &blurProgram) {
        glUniform2f(u->a, material->GetFloat("horizontalStep"), material->GetFloat("verticalStep"));
        glUniform1f(u->b, material->GetFloat("radius"));
    } else if (program == &brightProgram) {
        glUniform4fv(u->a, 1, glm::value_ptr(material->GetVector("_Parameter")));
        glUniform4fv(u->b, 1, glm::value_ptr(material->GetVector("_OffsetsA")));
        glUniform4fv(u->c, 1, glm::value_ptr(material->GetVector("_OffsetsB")));
    } else if (program == &bloomBlurProgram) {
        glUniform4fv(u->a, 1, glm::value_ptr(material->GetVector("_OffsetsA")));
        glUniform4fv(u->b, 1, glm::value_ptr(material->GetVector("_OffsetsB")));
    }
    if (bloom) {
        // The second picture goes to unit 1. Unit 0 is made active again afterwards, since the
        // source belongs there and the other passes expect it.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, bloom);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glBindVertexArray(0);
    // Depth writes are turned back on, because a closed mask would also stop a later depth clear.
    glDepthMask(GL_TRUE);
    if (dst) {
        // The new picture exists only on the GPU. Making the two version numbers equal as well
        // keeps a comparison of them from reporting the GL texture as out of date.
        dst->MarkGpuNewer(true);
        dst->ColorTexture().gpu.version = dst->ColorTexture().version;
    }
}

}  // namespace Engine
