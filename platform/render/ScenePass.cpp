// The 3D pass of the renderer: cameras, the opaque and transparent passes,
// mesh uploads and world-space sprites.

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <set>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace platform {

// Runs when EvictUnused erases the mesh's entry and when the renderer is destroyed, so a current
// context is needed. The type cannot be copied, since two owners would delete the same buffers
// twice.
Renderer::GpuMesh::~GpuMesh() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
}

namespace {

// A buffer offset as OpenGL takes it, in a pointer argument.
const void* GlOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The interleaved vertex that meshes and sprites share. SetupSceneAttributes describes it to
// OpenGL, and its locations 0 to 3 must agree with kSceneVertex, so a change here touches all
// three.
struct SceneVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

// The normal leaves here without being normalised; the fragment shader does that after
// interpolation, which changes lengths anyway.
const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The alpha test uses the product of texture, material and vertex alpha and comes first, so
// discarded pixels skip the rest. uLightDirection is the way the light travels, hence the minus
// sign: a normal of (0, 0, -1) under light going (0, 0, 1) gives a dot product of 1, full light.
// Premultiplying comes last, so that it scales the final colour.
const char* kSceneFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform bool uGray;
uniform bool uAlphaTest;
uniform float uCutoff;
uniform bool uPremultiply;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUV) * uColor * vColor;
    if (uAlphaTest && c.a < uCutoff) discard;
    if (uLit) {
        vec3 n = normalize(vNormal);
        c.rgb *= uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    }
    // Grey after lighting, so a tinted sun leaves it grey.
    if (uGray) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    if (uPremultiply) c.rgb *= c.a;
    fragColor = c;
}
)";

GLenum BlendFactor(int code) {
    switch (code) {
        case 0:
            return GL_ZERO;
        case 1:
            return GL_ONE;
        case 2:
            return GL_DST_COLOR;
        case 3:
            return GL_SRC_COLOR;
        case 4:
            return GL_ONE_MINUS_DST_COLOR;
        case 5:
            return GL_SRC_ALPHA;
        case 6:
            return GL_ONE_MINUS_SRC_COLOR;
        case 7:
            return GL_DST_ALPHA;
        case 8:
            return GL_ONE_MINUS_DST_ALPHA;
        case 9:
            return GL_SRC_ALPHA_SATURATE;
        case 10:
            return GL_ONE_MINUS_SRC_ALPHA;
        default:
            return GL_ONE;
    }
}

// Records the layout in the vertex array bound at the time, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call. The vertex array remembers the buffer's
// name, so refilling that buffer later needs no second setup.
void SetupSceneAttributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          GlOffset(offsetof(SceneVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          GlOffset(offsetof(SceneVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          GlOffset(offsetof(SceneVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          GlOffset(offsetof(SceneVertex, color)));
}

// Unknown shader names are reported once each, not every frame.
void WarnUnknownShader(const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        LogWarning("shader '{}' is unknown; drawn as Mobile/Diffuse", name);
}

}  // namespace

// Returns the GPU copy of a mesh and uploads it when the address is new or its serial or version
// has changed. The frame stamp is set before the early return, otherwise a mesh that stays
// unchanged would be evicted while still in use. Entries are held by pointer, so the result stays
// valid when the map grows, until the entry is evicted.
Renderer::GpuMesh* Renderer::MeshBuffers(const Mesh& mesh) {
    auto& slot = meshes_[&mesh];
    if (!slot) slot = std::make_unique<GpuMesh>();
    GpuMesh& g = *slot;
    g.lastFrame = frame_;
    if (g.vao && g.serial == mesh.serial() && g.version == mesh.version()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        SetupSceneAttributes();
    }
    const auto& v = mesh.vertices();
    // Coordinates and colours count only when there is one per vertex. A list of any other length
    // is ignored as a whole, giving uv 0 and white, so the loop below does not read past its end.
    const bool hasUV = mesh.uv().size() == v.size();
    const bool hasColors = mesh.colors().size() == v.size();
    std::vector<glm::vec3> normals = mesh.normals();
    if (normals.size() != v.size()) {
        // The mesh is const here and RecalculateNormals changes its object, so the work is done on
        // a copy. This costs a full copy, but only when the mesh is uploaded.
        Mesh copy = mesh;
        copy.RecalculateNormals();
        normals = copy.normals();
    }
    std::vector<SceneVertex> data(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        data[i] = {v[i], normals[i], hasUV ? mesh.uv()[i] : glm::vec2(0.0f),
                   hasColors ? mesh.colors()[i] : glm::vec4(1.0f)};
    // Must come before the index buffer is bound, or that binding would be stored in whichever
    // vertex array was current.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(SceneVertex)),
                 data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(int)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    g.serial = mesh.serial();
    g.version = mesh.version();
    g.indexCount = static_cast<int>(mesh.triangles().size());
    return &g;
}

// Sets blending, depth writes and culling from the material, with defaults that depend on the
// pass. Without floats of its own, an opaque material gets factors 1 and 0 and writes depth, while
// a transparent one gets 5 and 10, source alpha over one minus source alpha, and leaves depth
// alone. Every one of these states is set on each call, so nothing carries over from the previous
// drawable.
void Renderer::ApplyMaterialState(const RenderMaterial& m, bool transparentPass, int shaderCull) {
    const bool blendDefault = transparentPass;
    int src = static_cast<int>(m.GetFloat("_SrcBlend", blendDefault ? 5.0f : 1.0f));
    int dst = static_cast<int>(m.GetFloat("_DstBlend", blendDefault ? 10.0f : 0.0f));
    // Source times one plus target times zero is just the source, so blending can be off.
    if (src == 1 && dst == 0) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(BlendFactor(src), BlendFactor(dst), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(m.GetFloat("_ZWrite", transparentPass ? 0.0f : 1.0f) != 0.0f ? GL_TRUE : GL_FALSE);
    // The material's value wins over the shader's: 0 draws both sides, 1 culls front faces and any
    // other number culls back faces.
    const int cull = static_cast<int>(m.GetFloat("_Cull", static_cast<float>(shaderCull)));
    if (cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    }
}

// Draws one mesh or sprite; other kinds of drawable, and ones without a mesh, triangles or a
// sprite, return before any state is set. It relies on DrawCamera having made sceneProgram_
// current and set the camera and light uniforms, and adds only what differs per object.
void Renderer::DrawDrawable(const Drawable& d, const Camera& camera, bool transparentPass) {
    const std::shared_ptr<RenderMaterial>& mp = d.sharedMaterial();
    // Stands in for drawables without a material, and is created once, on the first call.
    static const RenderMaterial kDefault;
    const RenderMaterial& m = mp ? *mp : kDefault;
    ShaderInfo shader = FindShaderInfo(m.shader());
    if (!shader.known) WarnUnknownShader(m.shader());
    (void)camera;

    GLuint vao = 0;
    GLsizei count = 0;
    bool indexed = true;
    glm::mat4 model = d.transform().LocalToWorld();
    glm::vec4 tint{1.0f};
    const Texture* texture = m.mainTexture.get();
    if (auto* mr = dynamic_cast<const MeshRenderer*>(&d)) {
        if (!mr->mesh || mr->mesh->triangles().empty()) return;
        GpuMesh* g = MeshBuffers(*mr->mesh);
        vao = g->vao;
        count = g->indexCount;
    } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(&d)) {
        if (!sr->sprite) return;
        glm::vec3 c[4];
        sr->LocalCorners(c);
        glm::vec4 uv = sr->sprite->uv();  // v from the top
        // Flipping swaps texture coordinates and leaves the corners in place, so the winding stays
        // the same and a flipped sprite is not culled as a back face.
        if (sr->flipX) std::swap(uv.x, uv.z);
        if (sr->flipY) std::swap(uv.y, uv.w);
        const glm::vec3 n{0, 0, -1};
        // Two triangles, corners 0, 3, 2 and 0, 2, 1. By their coordinates c[0] is bottom left,
        // c[3] top left, c[2] top right and c[1] bottom right, so both run clockwise, the front
        // side set in DrawCamera.
        const SceneVertex quad[6] = {
            {c[0], n, {uv.x, uv.w}, glm::vec4(1)}, {c[3], n, {uv.x, uv.y}, glm::vec4(1)},
            {c[2], n, {uv.z, uv.y}, glm::vec4(1)}, {c[0], n, {uv.x, uv.w}, glm::vec4(1)},
            {c[2], n, {uv.z, uv.y}, glm::vec4(1)}, {c[1], n, {uv.z, uv.w}, glm::vec4(1)},
        };
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
        // The buffer is shared by the sprites and gets new storage for each one, so draws already
        // issued keep the data they were given.
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
        vao = spriteVao_;
        count = 6;
        indexed = false;
        tint = sr->color;
        // A sprite's own texture goes before the material's. If both are missing, TextureId
        // supplies white and the tint alone shows.
        if (sr->sprite->texture) texture = sr->sprite->texture.get();
    } else {
        return;
    }

    ApplyMaterialState(m, transparentPass, shader.cull);
    glUniformMatrix4fv(sceneProgram_.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1, 1)
    // the tangent (1, -1, 0) becomes (2, -1, 0) and the normal (1, 1, 0) becomes (0.5, 1, 0);
    // their dot product is still 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(sceneProgram_.Uniform("uNormalMatrix"), 1, GL_FALSE,
                       glm::value_ptr(normalMatrix));
    glUniform4fv(sceneProgram_.Uniform("uColor"), 1, glm::value_ptr(m.color * tint));
    glUniform1i(sceneProgram_.Uniform("uLit"), shader.lit);
    glUniform1i(sceneProgram_.Uniform("uGray"), shader.gray);
    glUniform1i(sceneProgram_.Uniform("uAlphaTest"), m.IsKeywordEnabled("_ALPHATEST_ON"));
    glUniform1f(sceneProgram_.Uniform("uCutoff"), m.GetFloat("_Cutoff", 0.5f));
    glUniform1i(sceneProgram_.Uniform("uPremultiply"), m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    // Unit 0 has to be active before TextureId runs, since an upload binds on the active unit and
    // uTexture reads unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId(texture));
    glBindVertexArray(vao);
    if (indexed)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, count);
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
}

void Renderer::DrawScene() {
    std::vector<Camera*> cameras = Camera::allCameras();
    // Sorts a local list. The stable sort keeps cameras of equal depth in the order in which they
    // were listed.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cameras) DrawCamera(*c);
}

void Renderer::DrawCamera(const Camera& camera) {
    // The program and the sprite buffers are made together on first use, so DrawDrawable can count
    // on both. If the build fails the camera draws nothing, and the next call tries again.
    if (!sceneProgram_.id()) {
        if (!sceneProgram_.Build("scene", kSceneVertex, kSceneFragment)) return;
        glGenVertexArrays(1, &spriteVao_);
        glGenBuffers(1, &spriteVbo_);
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
        SetupSceneAttributes();
        glBindVertexArray(0);
    }
    // Has to come before BindDepthFrame, which does the depth clear requested here and moves the
    // binding away from the colour-only framebuffer that Clear leaves bound. With Nothing, colour
    // stays, and depth too unless a clear is still pending from BeginFrame.
    switch (camera.clearFlags) {
        case Camera::ClearFlags::SolidColor:
            Clear(camera.backgroundColor);
            break;
        case Camera::ClearFlags::DepthOnly:
            depthStale_ = true;
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }
    BindDepthFrame();

    glUseProgram(sceneProgram_.id());
    glUniform1i(sceneProgram_.Uniform("uTexture"), 0);
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    glUniformMatrix4fv(sceneProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    // Without a main light the colour stays black, so the direction has no effect and lit surfaces
    // show the ambient colour alone.
    glm::vec3 lightDirection{0, 0, 1}, lightColor{0.0f};
    if (const Light* light = Light::main()) {
        lightDirection = glm::normalize(light->direction());
        lightColor = glm::vec3(light->color) * light->intensity;
    }
    glUniform3fv(sceneProgram_.Uniform("uLightDirection"), 1, glm::value_ptr(lightDirection));
    glUniform3fv(sceneProgram_.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(sceneProgram_.Uniform("uAmbient"), 1,
                 glm::value_ptr(glm::vec3(Light::ambientColor())));

    // Unity-style winding: front faces are clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Lets a surface at exactly the same depth pass, so something drawn later in the same place
    // still appears.
    glDepthFunc(GL_LEQUAL);

    struct Item {
        const Drawable* d;
        int queue;
        // Measured along the view direction, not in a straight line: from an eye at the origin
        // looking along (0, 0, 1), a centre at (3, 0, 4) has distance 4, not 5.
        float distance;
    };
    std::vector<Item> opaque, transparent;
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    for (const Drawable* d : Drawable::allDrawables()) {
        // The range test comes first because shifting a 32-bit value by a negative amount or by 32
        // and more is undefined. Layer 5 is drawn when bit 5, 0x20, is set in the mask.
        if (d->layer < 0 || d->layer > 31 || !(camera.cullingMask & (1u << d->layer))) continue;
        const int queue = d->sharedMaterial() ? d->sharedMaterial()->effectiveRenderQueue() : 2000;
        const float distance = glm::dot(d->bounds().center - eye, forward);
        (queue >= RenderMaterial::kTransparentQueue ? transparent : opaque)
            .push_back({d, queue, distance});
    }
    // Ordered by queue alone: the depth test sorts out which opaque surface is in front.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.queue < b.queue; });
    // Blending depends on order, so within a queue and sorting order the farthest goes first. In
    // one queue, order 0 at distances 5 and 9 and order 1 at distance 20 are drawn as 9, 5, 20:
    // the sorting order outranks distance.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.d->sortingOrder != b.d->sortingOrder) return a.d->sortingOrder < b.d->sortingOrder;
        return a.distance > b.distance;
    });
    // Opaque surfaces go first, so that transparent ones blend over them and are hidden behind
    // them by the depth test.
    for (const Item& i : opaque) DrawDrawable(*i.d, camera, false);
    for (const Item& i : transparent) DrawDrawable(*i.d, camera, true);

    // Puts back the OpenGL defaults for the states changed here, except blending, which DrawUI and
    // ApplyMaterialState set for themselves.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

}  // namespace platform
