/*
 * Holds the GLSL bodies of the mesh, sky, sprite and interface programs as raw strings. The mesh
 * and sky shaders do most of their work per vertex and leave few operations to each pixel. One
 * vertex shader serves both mesh fragments, another both sky fragments and a third both interface
 * fragments, so an output renamed in one must be renamed in every fragment that reads it. The
 * layout locations must agree with the vertex attributes set up in C++.
 */
#include "platform/engine/render/Shaders.h"

namespace sf::shaders {

// The model's columns are rotation times scale, so dividing the normal by the squared scale before
// multiplying leaves rotation over scale; the 1e-8 floor avoids dividing by zero on a flattened
// axis. When tiling is on, the face's dominant normal axis picks the two other axes as uvs and
// iTextureScale is ignored: 0.5 tiles per unit on a 6 unit wall repeats the picture 3 times.
// uUnlit at 1 replaces the light with white, yet fog still applies.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;  // rgb glow, a: tiles per world unit (0: mesh uvs)
layout(location = 9) in vec2 iTextureScale;
layout(location = 10) in vec2 aLight;  // baked shares of the sky's and the sun's light
uniform mat4 uViewProj;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uUnlit;
uniform float uFogDensity;
uniform vec3 uFogColor;
out vec2 vUv;
// What a pixel does with its texel: times vScale plus vAdd, alpha times vAlpha. The colour, the
// light, the glow and the fog are all folded into these per vertex, so a pixel pays one texture
// read and one multiply-add, and interpolates few values.
out vec3 vScale;
out vec3 vAdd;
out float vAlpha;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    // Inverse-transpose of rotation times scale, without a matrix inverse.
    vec3 n = normalize(mat3(model) * (aNormal / max(scale * scale, vec3(1e-8))));
    // Lit per vertex: exact on the flat faces most of the world is made of.
    float sun = max(dot(n, uSunDirection), 0.0);
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);  // more sky light from above than from the ground
    vec3 light = mix(ambient * aLight.x + uSunColor * (sun * aLight.y), vec3(1.0), uUnlit);
    vec2 uv = aUv * iTextureScale;
    if (iEmission.a > 0.0) {
        // Tiles laid along the face by the object's size, so a long wall repeats its picture.
        vec3 p = aPosition * scale;
        vec3 an = abs(aNormal);
        uv = (an.x >= an.y && an.x >= an.z) ? p.zy : (an.y >= an.z ? p.xz : p.xy);
        uv *= iEmission.a;
    }
    vUv = vec2(uv.x, 1.0 - uv.y);  // pictures are stored top row first
    // Squared exponential fog on the squared distance, per vertex too: it changes slowly over
    // the world's faces (the arenas' are cut into cells of three metres).
    vec3 fromCamera = world.xyz - uCameraPosition;
    float fog = exp(-uFogDensity * uFogDensity * dot(fromCamera, fromCamera));
    vScale = iColor.rgb * light * fog;
    vAdd = iEmission.rgb * fog + uFogColor * (1.0 - fog);
    vAlpha = iColor.a;
    gl_Position = uViewProj * world;
}
)";

// The sum equals mixing the fog colour with the lit, glowing surface by the fog factor. Alpha
// scales only the alpha output, so colour leaves here without being multiplied by it.
const char* const kMeshFragment = R"(
in vec2 vUv;
in vec3 vScale;
in vec3 vAdd;
in float vAlpha;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(texel.rgb * vScale + vAdd, texel.a * vAlpha);
}
)";

// Opaque meshes need no alpha: one value fewer for every pixel to interpolate.
const char* const kMeshOpaqueFragment = R"(
in vec2 vUv;
in vec3 vScale;
in vec3 vAdd;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uTexture, vUv).rgb * vScale + vAdd, 1.0);
}
)";

const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aDirection;  // a point of the unit dome around the camera
uniform mat4 uViewProj;  // of the camera's rotation only
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec3 vDirection;
out vec3 vColor;
void main() {
    // The gradient, the haze and the sun's wide glow change slowly over the dome: worked out
    // per vertex, so a pixel pays only for the disc.
    float y = aDirection.y;
    vec3 sky = y > 0.0 ? mix(uHorizon, uZenith, pow(y, 0.55)) : mix(uHorizon, uGround, pow(-y, 0.35));
    sky = mix(sky, uFogColor, pow(1.0 - abs(y), 12.0) * 0.6);
    float s = max(dot(aDirection, uSunDirection), 0.0);
    vColor = sky + uSunColor * pow(s, 10.0) * 0.18 * smoothstep(-0.03, 0.02, y);
    vDirection = aDirection;
    gl_Position = (uViewProj * vec4(aDirection, 1.0)).xyww;  // on the far plane
}
)";

// Near 1, log2(s) is about (s - 1) / ln 2, and 200 / ln 2 is 288.5; five degrees from the centre
// the glow still adds about 0.23 of the sun's colour. Interpolated directions are shorter than one
// between vertices, hence the normalize. The outer edge has the smaller cosine, so it comes first
// in smoothstep.
const char* const kSkyFragment = R"(
in vec3 vDirection;
in vec3 vColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec2 uSunCos;  // cosines of the disc's outer and inner edge
out vec4 fragColor;
void main() {
    float s = dot(normalize(vDirection), uSunDirection);
    // pow(s, 200) near the sun, as one exp2.
    float glow = exp2(288.5 * (min(s, 1.0) - 1.0)) * 0.5;
    float disc = smoothstep(uSunCos.x, uSunCos.y, s);
    fragColor = vec4(vColor + uSunColor * (disc + glow) * step(-0.01, vDirection.y), 1.0);
}
)";

// Shares the vertex shader with the sun's version, so the gradient and wide glow match where
// SkyPass draws that one over this.
const char* const kSkyPlainFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

// Corners arrive in world space, so there is no model matrix; the position is passed on for fog
// per pixel.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// At density 0.004 and 250 units away, d is 1 and f about 0.37. Additive colour is multiplied by
// its alpha here and fades to black, which adds nothing; otherwise alpha is left as it was.
const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
uniform float uAdditive;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float d = uFogDensity * distance(vWorld, uCameraPosition);
    float f = exp(-d * d);
    // Glows fade into the fog; see-through smoke takes on its colour.
    c.rgb = uAdditive > 0.5 ? c.rgb * c.a * f : mix(uFogColor, c.rgb, f);
    fragColor = c;
}
)";

// On a screen 1280 wide, x = 960 lands at 0.5 in clip space. Unlike the world's shaders, v is not
// flipped.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // screen pixels, origin lower-left
layout(location = 1) in vec2 aUv;        // texture coordinates, 0 at the picture's top row
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// White glyph texels let text take the vertex colour: coverage 0.5 with alpha 0.8 gives 0.4.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;  // a picture, or the glyph atlas (white, coverage in alpha)
out vec4 fragColor;
void main() {
    fragColor = texture(uPicture, vUv) * vColor;
}
)";

const char* const kUiSolidFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace sf::shaders
