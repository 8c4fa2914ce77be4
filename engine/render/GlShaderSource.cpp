// Shader sources of the GL renderer. Per-object data arrives as instance attributes, never as
// per-draw uniforms: llvmpipe recompiles state when a fragment uniform changes between draws.
#include "engine/render/GlShaderSource.h"

namespace Engine::GlShaderSource {
namespace {
// Assembles the GLSL text of the renderer's programs. Each source passes through Vertex or
// Fragment, which put the version line in front. The mesh and dynamic vertex shaders write the
// same four outputs, so either can be linked with the world fragment shader. The sky and
// full-screen passes make their triangle from the vertex number and read no attributes. The post
// passes join kPostCommon with a main of their own. Input locations must agree with the attribute
// setup on the C++ side.
std::string Vertex(const char* body) {
    return std::string(Header()) + body;
}
// GLES gives fragment shaders no default float precision, so it is declared here; desktop GLSL
// accepts the line too.
std::string Fragment(const char* body) {
    return std::string(Header()) + "precision highp float;\n" + body;
}

// Sampling the source of a full-screen pass: exact texel reads when the source matches the
// target's size (so a pass at zero strength returns the picture bit for bit), filtered
// reads otherwise. uFlip turns a top-row-first texture into a bottom-up screen.
constexpr const char* kPostCommon = R"(
uniform sampler2D uSrc;
uniform vec2 uDstOrigin;
uniform vec2 uDstSize;
uniform int uFlip;
out vec4 fragColor;
vec2 DstUv() {
    vec2 uv = (gl_FragCoord.xy - uDstOrigin) / uDstSize;
    if (uFlip == 1) uv.y = 1.0 - uv.y;
    return uv;
}
vec4 Source() {
    ivec2 size = textureSize(uSrc, 0);
    if (size == ivec2(uDstSize)) {
        ivec2 p = ivec2(gl_FragCoord.xy - uDstOrigin);
        if (uFlip == 1) p.y = size.y - 1 - p.y;
        return texelFetch(uSrc, p, 0);
    }
    return texture(uSrc, DstUv());
}
)";
}  // namespace

// GLSL wants the version directive before any other statement, so this goes first, and its newline
// keeps the body off the directive's line.
const char* Header() {
    return "#version 330 core\n";
}

std::string MeshVertex() {
    return Vertex(R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iEmission;
layout(location = 13) in vec4 iUvTransform;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uLit;
uniform float uClipDepth;
out vec4 vColor;
out vec3 vEmission;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vDepth = (uView * world).z;
#ifndef GL_ES
    gl_ClipDistance[0] = uClipDepth - vDepth;  // GLES 3.0 has no clip distances: it draws all
#endif
    vec3 light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
        light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    }
    vColor = vec4(aColor.rgb * iColor.rgb * light, aColor.a * iColor.a);
    vEmission = iEmission.rgb;
    vec2 uv = aUv * iUvTransform.xy + iUvTransform.zw;
    // Mesh uvs count v from the bottom; textures are stored top row first.
    vUv = vec2(uv.x, 1.0 - uv.y);
}
)");
}

// Takes positions already in world space and finished colours, with no lighting. The uvs are not
// flipped as in MeshVertex, so they must already count from the top row. Emission is written as
// zero because the shared fragment shader reads it.
std::string DynamicVertex() {
    return Vertex(R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform float uClipDepth;
out vec4 vColor;
out vec3 vEmission;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 world = vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vDepth = (uView * world).z;
#ifndef GL_ES
    gl_ClipDistance[0] = uClipDepth - vDepth;  // GLES 3.0 has no clip distances: it draws all
#endif
    vColor = aColor;
    vEmission = vec3(0.0);
    vUv = aUv;
}
)");
}

// The fog factor is the share of colour kept: start 10, end 50 and depth 20 give 30 / 40 = 0.75.
// The lower bound on the divisor covers equal start and end. Additive surfaces fade to black,
// since mixing in the fog colour would add it to the picture behind.
std::string WorldFragment() {
    return Fragment(R"(
uniform sampler2D uTexture;
uniform vec4 uFog;  // start, end, enabled, 1 = fade to black (additive)
uniform vec3 uFogColor;
in vec4 vColor;
in vec3 vEmission;
in vec2 vUv;
in float vDepth;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    c.rgb += vEmission;
    if (uFog.z > 0.5) {
        float f = clamp((uFog.y - vDepth) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        c.rgb = uFog.w > 0.5 ? c.rgb * f : mix(uFogColor, c.rgb, f);
    }
    fragColor = c;
}
)");
}

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen. Depth equal to w puts it on the far plane.
std::string SkyVertex() {
    return Vertex(R"(
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 1.0, 1.0);
    vDirection = uForward + p.x * uRight + p.y * uUp;
}
)");
}

// The direction is normalised per pixel because interpolation changes its length. Anything below
// the horizon clamps to 0 and takes uHorizon; straight up gives uTop. uExponent must be above
// zero, as pow(0, 0) is undefined.
std::string SkyFragment() {
    return Fragment(R"(
uniform vec3 uHorizon;
uniform vec3 uTop;
uniform float uExponent;
in vec3 vDirection;
out vec4 fragColor;
void main() {
    float t = clamp(normalize(vDirection).y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uTop, pow(t, uExponent)), 1.0);
}
)");
}

// Maps pixels counted from the top left to clip space: on an 800 x 600 screen (0, 0) becomes (-1,
// 1) and (800, 600) becomes (1, -1).
std::string UiVertex() {
    return Vertex(R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)");
}

std::string UiFragment() {
    return Fragment(R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)");
}

// The same covering triangle as the sky's. It passes no uv, because the post shaders work theirs
// out from gl_FragCoord.
std::string FullscreenVertex() {
    return Vertex(R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)");
}

std::string CopyFragment() {
    return Fragment((std::string(kPostCommon) + R"(
void main() { fragColor = Source(); }
)")
                        .c_str());
}

// The early return keeps zero strength free of rounding. The weights add up to 1, so white stays
// white.
std::string GrayscaleFragment() {
    return Fragment((std::string(kPostCommon) + R"(
uniform float uIntensity;
void main() {
    vec4 c = Source();
    if (uIntensity == 0.0) {
        fragColor = c;
        return;
    }
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(grey), uIntensity), c.a);
}
)")
                        .c_str());
}

// The weights are 4 in the centre, 2 at the sides and 1 in the corners: 4 + 8 + 4 = 16, the
// divisor.
std::string BlurFragment() {
    return Fragment((std::string(kPostCommon) + R"(
uniform vec2 uStep;  // horizontalStep, verticalStep
uniform float uRadius;
void main() {
    if (uRadius <= 0.0) {
        fragColor = Source();
        return;
    }
    // A 3 x 3 tent whose taps sit radius * step pixels apart.
    vec2 texel = uRadius * uStep / vec2(textureSize(uSrc, 0));
    vec2 uv = DstUv();
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            float w = (x == 0 ? 2.0 : 1.0) * (y == 0 ? 2.0 : 1.0);
            sum += w * texture(uSrc, uv + vec2(float(x), float(y)) * texel);
        }
    }
    fragColor = sum / 16.0;
}
)")
                        .c_str());
}

// Averages four taps, then keeps what exceeds the threshold. With threshold 0.25 and intensity
// 0.75, w is 1 and an average of 0.75 leaves 0.5.
std::string BloomBrightFragment() {
    return Fragment((std::string(kPostCommon) + R"(
uniform vec4 uParameter;  // _Parameter: z threshold, w intensity / (1 - threshold)
uniform vec4 uOffsetsA;
uniform vec4 uOffsetsB;
void main() {
    vec2 uv = DstUv();
    vec4 c = texture(uSrc, uv + uOffsetsA.xy) + texture(uSrc, uv + uOffsetsA.zw) +
             texture(uSrc, uv + uOffsetsB.xy) + texture(uSrc, uv + uOffsetsB.zw);
    fragColor = max(c * 0.25 - uParameter.z, vec4(0.0)) * uParameter.w;
}
)")
                        .c_str());
}

std::string BloomBlurFragment() {
    return Fragment((std::string(kPostCommon) + R"(
uniform vec4 uOffsetsA;
uniform vec4 uOffsetsB;
void main() {
    vec2 uv = DstUv();
    vec4 c = texture(uSrc, uv + uOffsetsA.xy) + texture(uSrc, uv + uOffsetsA.zw) +
             texture(uSrc, uv + uOffsetsB.xy) + texture(uSrc, uv + uOffsetsB.zw);
    fragColor = c * 0.25;
}
)")
                        .c_str());
}

// The bloom is read by uv, so it may be smaller than the picture; alpha comes from the picture
// alone.
std::string BloomCombineFragment() {
    return Fragment((std::string(kPostCommon) + R"(
uniform sampler2D uBloom;
void main() {
    vec4 c = Source();
    vec4 bloom = texture(uBloom, DstUv());
    fragColor = vec4(c.rgb + bloom.rgb, c.a);
}
)")
                        .c_str());
}
}  // namespace Engine::GlShaderSource
