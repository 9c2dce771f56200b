// The OpenGL ES 3.0 device: shaders, textures, one streamed vertex and index buffer, and the state
// changes between batches.
#include <GLES3/gl3.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/gpu_device.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
)";

// Fragments are worked out in full (32-bit) floats, which every ES 3.0 GPU offers: at 16 bits a
// texture coordinate of a 1024- or 2048-texel page is off by up to half a texel, and the software GL
// emulates 16-bit arithmetic, converting at each step (the distance-field text's shader took 2.8 times
// as long a pixel there).
constexpr const char* fragmentHeader = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float u_time;
uniform vec2 u_targetSize;
uniform vec2 u_texelSize;
uniform float u_singleChannel;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
out vec4 fragColor;
)";

struct DefaultValue {
    const char* name;
    Vec4 value;
};

struct BuiltInShader {
    const char* name;
    const char* body;
    std::vector<DefaultValue> defaults;  // colours premultiplied
};

const std::vector<BuiltInShader>& BuiltInShaders() {
    static const std::vector<BuiltInShader> shaders = {
        {"Sprite",
         R"(
void main() { fragColor = texture(_MainTex, v_uv) * v_color; }
)",
         {}},
        {"Outline",
         R"(
uniform vec4 _OutlineColor;
uniform vec4 _TintColor;
uniform float _AlphaThreshold;
uniform float _OutlineWidth;
void main() {
    vec4 base = texture(_MainTex, v_uv) * _TintColor * v_color;
    float around = 0.0;
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 0.5235988;
        vec2 offset = vec2(cos(a), sin(a)) * u_texelSize * _OutlineWidth;
        around = max(around, texture(_MainTex, v_uv + offset).a);
    }
    float outline = smoothstep(0.0, max(_AlphaThreshold, 0.01), around) * v_color.a;
    fragColor = base + _OutlineColor * outline * (1.0 - base.a);
}
)",
         {{"_OutlineColor", {0, 0, 0, 1}},
          {"_TintColor", {1, 1, 1, 1}},
          {"_AlphaThreshold", {1, 0, 0, 0}},
          {"_OutlineWidth", {2, 0, 0, 0}}}},
        {"StencilWriter",
         R"(
uniform float _AlphaThreshold;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    if (c.a < _AlphaThreshold) discard;
    fragColor = c;
}
)",
         {{"_AlphaThreshold", {0.5f, 0, 0, 0}}}},
        {"MaskWindow",
         R"(
uniform sampler2D _MaskTex;
uniform vec4 _MaskRect;
uniform vec4 _WindowRect;
uniform float _Invert;
void main() {
    vec2 s = gl_FragCoord.xy / u_targetSize;
    vec2 m = (s - _MaskRect.xy) / max(_MaskRect.zw, vec2(1e-6));
    float inside = (m.x >= 0.0 && m.y >= 0.0 && m.x <= 1.0 && m.y <= 1.0) ? 1.0 : 0.0;
    inside *= texture(_MaskTex, vec2(m.x, 1.0 - m.y)).a;
    float keep = mix(inside, 1.0 - inside, _Invert);
    fragColor = texture(_MainTex, v_uv) * v_color * keep;
}
)",
         {{"_Invert", {1, 0, 0, 0}}}},
        {"StripeFill",
         R"(
uniform float _FillProgress;
uniform vec4 _StripeColor;
uniform float _StripeWidth;
uniform float _StripeSpeed;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    float p = (gl_FragCoord.x + gl_FragCoord.y - u_time * _StripeSpeed) / max(_StripeWidth * 2.0, 1.0);
    float f = fract(p);
    float edge = fwidth(p) * 1.5;
    float stripe = smoothstep(0.5 - edge, 0.5 + edge, f) * (1.0 - smoothstep(1.0 - edge, 1.0, f));
    c.rgb = c.rgb * (1.0 - stripe * _StripeColor.a) + _StripeColor.rgb * stripe * c.a;
    float d = v_local.x + v_local.y;
    float w = max(fwidth(d), 1e-4);
    fragColor = c * clamp((_FillProgress - d) / w + 0.5, 0.0, 1.0);
}
)",
         {{"_StripeColor", {0.35f, 0.35f, 0.35f, 0.35f}},
          {"_StripeWidth", {24, 0, 0, 0}},
          {"_StripeSpeed", {40, 0, 0, 0}}}},
        {"Color",
         R"(
void main() { fragColor = v_color; }
)",
         {}},
        {"Text",
         R"(
void main() {
    vec4 t = texture(_MainTex, v_uv);
    fragColor = v_color * (u_singleChannel > 0.5 ? t.r : t.a);
}
)",
         {}},
        {"SdfText",
         R"(
uniform vec4 _OutlineColor[8];
uniform float _OutlineWidth[8];
uniform float _Softness[8];
uniform vec4 _ShadowColor[8];
uniform vec2 _ShadowOffset[8];
uniform float _ShadowSoftness[8];
float Field(vec2 uv) {
    vec4 t = texture(_MainTex, uv);
    return u_singleChannel > 0.5 ? t.r : t.a;
}
void main() {
    int k = clamp(int(v_local.x + 0.5), 0, 7);
    float d = Field(v_uv);
    float w = max(fwidth(d) * 0.7, 1e-4) + _Softness[k];
    float face = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = 0.5 - _OutlineWidth[k];
    float outer = smoothstep(edge - w, edge + w, d);
    float s = Field(v_uv - _ShadowOffset[k] * u_texelSize);
    float shadow = smoothstep(edge - w - _ShadowSoftness[k], edge + w + _ShadowSoftness[k], s);
    vec4 c = v_color * face;
    c += _OutlineColor[k] * v_color.a * outer * (1.0 - c.a);
    c += _ShadowColor[k] * v_color.a * shadow * (1.0 - c.a);
    fragColor = c;
}
)",
         {{"_OutlineColor", {0, 0, 0, 1}}}},
    };
    return shaders;
}

GLuint Compile(GLenum kind, const std::string& source, const char* name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log::Error("Shader {} does not compile: {}", name, info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

struct Program {
    std::string name;
    GLuint id = 0;
    GLint viewProjection = -1, time = -1, targetSize = -1, texelSize = -1, singleChannel = -1;
    struct UniformInfo {
        GLint location;
        GLenum type;
    };
    std::unordered_map<std::string, UniformInfo> uniforms;  // by material property name
    /// Arrays of a shader with style slots, by property name: one location per slot.
    std::unordered_map<std::string, std::pair<std::vector<GLint>, GLenum>> arrays;
    std::unordered_map<std::string, int> samplerUnits;
    std::vector<DefaultValue> defaults;
    /// The shader's colour is its texture times the vertex colour, so opaque inputs give opaque pixels.
    bool keepsOpaque = false;
    /// Sets a float or vector uniform from four components, as its declared type takes them.
    /// `slot` picks the element of an array uniform (a style slot).
    void Set(const std::string& n, const Vec4& v, int slot = 0) const {
        if (auto a = arrays.find(n); a != arrays.end()) {
            if (slot >= 0 && slot < static_cast<int>(a->second.first.size()))
                SetValue(a->second.first[static_cast<size_t>(slot)], a->second.second, v);
            return;
        }
        auto it = uniforms.find(n);
        if (it == uniforms.end()) return;
        SetValue(it->second.location, it->second.type, v);
    }
    static void SetValue(GLint location, GLenum type, const Vec4& v) {
        switch (type) {
            case GL_FLOAT:
                glUniform1f(location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(location, v.x, v.y, v.z, v.w);
                break;
            case GL_INT:
                glUniform1i(location, static_cast<GLint>(v.x));
                break;
            default:
                break;
        }
    }
};

class GlDevice final : public GpuDevice {
public:
    GlDevice() {
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));  // NOLINT
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, local)));
        glBindVertexArray(0);
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        std::uint32_t pixel = 0xffffffffu;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        for (const auto& s : BuiltInShaders()) programs.push_back(Build(s));
        for (size_t i = 0; i < programs.size(); ++i)
            if (programs[i].name == "Color") colorSlot = static_cast<int>(i);
        GLint bits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        screenHasStencil = bits > 0;
    }
    ~GlDevice() override {
        if (lost) return;
        for (auto& p : programs)
            if (p.id) glDeleteProgram(p.id);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
        glDeleteTextures(1, &white);
        DeleteLayer();
    }

    bool Drawing() const override { return !lost; }

    std::uint32_t CreateTexture(int width, int height, const TextureSettings& s) override {
        if (lost) return 0;
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        GLint wrap = s.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Sampled from its full-size level until a draw shrinks it (SetMipmapped): the driver then
        // holds that level alone, without room for a mipmap chain nothing may ever sample.
        GLint filter = s.linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // Its storage comes with its first pixels (or its first draw): a picture still decoding
        // holds its decode buffer alone, not that and a texture as large.
        unallocated[id] = {width, height, s.format};
        return id;
    }

    void ResizeTexture(std::uint32_t id, int width, int height, const TextureSettings& s) override {
        if (lost || !id) return;
        glBindTexture(GL_TEXTURE_2D, id);
        unallocated.erase(id);
        Allocate(width, height, s);
    }

    void UploadTexture(std::uint32_t id, const TextureSettings& s, int x, int y, int width, int height,
                       const void* pixels, int rowPixels) override {
        if (lost || !id) return;
        glBindTexture(GL_TEXTURE_2D, id);
        AllocateBound(id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
        bool single = s.format == TextureFormat::R8;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }

    void GenerateMipmaps(std::uint32_t id) override {
        if (lost || !id) return;
        glBindTexture(GL_TEXTURE_2D, id);
        AllocateBound(id);
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    void DeleteTexture(std::uint32_t id) override {
        if (lost || !id) return;
        GLuint name = id;
        glDeleteTextures(1, &name);
        mipmapped.erase(name);
        unallocated.erase(name);
    }

    void BeginFrame(int width, int height) override {
        targetWidth = width;
        targetHeight = height;
        if (lost) return;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        stencilMarked = true;  // what the last frame left, or nothing defined
        // A frame like the last one needs the stencil again: drawn on the layer from the start, it
        // saves copying what was drawn before the first mask.
        bool layer = !screenHasStencil && layerFrames > 0 && MakeLayer();
        glBindFramebuffer(GL_FRAMEBUFFER, layer ? layerFramebuffer : 0);
        onLayer = layer;
        stencilThisFrame = false;
    }

    void EndFrame() override {
        if (lost) return;
        if (onLayer) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, layerFramebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, targetWidth, targetHeight, 0, 0, targetWidth, targetHeight,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            onLayer = false;
        }
        // A frame without a mask and the frames go straight to the screen again; the layer's memory
        // goes with it.
        layerFrames = stencilThisFrame ? LayerFramesKept : std::max(0, layerFrames - 1);
        if (layerFrames == 0 && layerFramebuffer) DeleteLayer();
    }

    void Clear(const PixelRect& v, std::optional<Color> color) override {
        if (lost) return;
        // A stencil that nothing marked since it was last cleared whole is clear already: clearing it
        // again between two cameras would be a pass over every pixel for nothing.
        bool whole = v.x <= 0 && v.y <= 0 && v.x + v.width >= targetWidth && v.y + v.height >= targetHeight;
        GLbitfield bits = 0;
        if ((stencilMarked || !whole) && HasStencil()) bits |= GL_STENCIL_BUFFER_BIT;
        if (whole) stencilMarked = false;
        if (color) bits |= GL_COLOR_BUFFER_BIT;
        if (!bits) return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(v.x, targetHeight - v.y - v.height, v.width, v.height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xff);
        glClearStencil(0);
        if (color) {
            float a = Clamp01(color->a);
            glClearColor(color->r * a, color->g * a, color->b * a, a);
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    }

    int Draw(const DrawList& list) override {
        if (lost || list.batches.empty()) return 0;
        if (!HasStencil() && NeedsStencil(list)) MoveToLayer();
        const PixelRect& v = list.viewport;
        glViewport(v.x, targetHeight - v.y - v.height, v.width, v.height);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        auto vertexBytes = static_cast<GLsizeiptr>(list.vertices.size_bytes());
        auto indexBytes = static_cast<GLsizeiptr>(list.indices.size_bytes());
        // Orphan and refill: the driver keeps the previous camera's data alive for its draws.
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, list.indices.data(), GL_STREAM_DRAW);
        currentProgram = -1;
        currentMaterial = nullptr;
        int calls = 0;
        bool stencilOn = false;
        bool scissorOn = false;
        std::optional<BlendMode> blend;
        for (const Batch& b : list.batches) {
            if (b.indexCount == 0) continue;
            const Material& m = *b.material;
            Program* chosen = &ProgramFor(m);
            if (DrawsVertexColours(m, b)) chosen = &programs[static_cast<size_t>(colorSlot)];
            Program& p = *chosen;
            if (!p.id) continue;
            int slot = static_cast<int>(chosen - programs.data());
            if (currentProgram != slot) {
                glUseProgram(p.id);
                currentProgram = slot;
                currentMaterial = nullptr;
                glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &list.viewProjection[0][0]);
                glUniform1f(p.time, list.time);
                glUniform2f(p.targetSize, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
            }
            if (b.styleCount > 1) {
                for (std::uint32_t k = 0; k < b.styleCount; ++k)
                    ApplyMaterial(p, *list.styles[b.firstStyle + k], static_cast<int>(k));
                currentMaterial = nullptr;
            } else if (currentMaterial != &m) {
                ApplyMaterial(p, m);
                currentMaterial = &m;
            }
            glActiveTexture(GL_TEXTURE0);
            GLuint tex = b.texture && b.texture->GpuId() ? b.texture->GpuId() : white;
            glBindTexture(GL_TEXTURE_2D, tex);
            if (tex != white) {
                AllocateBound(tex);
                // Mipmaps only for a draw that shrinks its picture to under half: nearer its size the
                // full-size level alone looks as good (sharper) and samples at less than half the cost.
                bool shrunk = Shrinks(list, b, *b.texture) && b.texture->PrepareMipmaps();
                SetMipmapped(tex, b.texture->Settings(), shrunk);
            }
            if (b.texture) {
                float scale = b.texture->TexelScale();
                glUniform2f(p.texelSize, scale / static_cast<float>(std::max(1, b.texture->Width())),
                            scale / static_cast<float>(std::max(1, b.texture->Height())));
                glUniform1f(p.singleChannel, b.texture->Settings().format == TextureFormat::R8 ? 1.f : 0.f);
            } else {
                glUniform2f(p.texelSize, 1.f, 1.f);
                glUniform1f(p.singleChannel, 0.f);
            }
            // Opaque pixels over anything blend to themselves: skip reading and mixing the target.
            BlendMode mode = m.blend;
            if (mode == BlendMode::Normal && b.opaque && p.keepsOpaque) mode = BlendMode::Opaque;
            if (blend != mode) {
                SetBlend(mode);
                blend = mode;
            }
            const StencilState& s = m.stencil;
            bool wantStencil = s.test != StencilTest::Always || s.writeMask != 0;
            if (wantStencil != stencilOn) {
                if (wantStencil)
                    glEnable(GL_STENCIL_TEST);
                else
                    glDisable(GL_STENCIL_TEST);
                stencilOn = wantStencil;
            }
            if (s.writeMask) stencilMarked = true;
            if (wantStencil) stencilThisFrame = true;
            if (wantStencil) {
                GLenum func = s.test == StencilTest::Equal      ? GL_EQUAL
                              : s.test == StencilTest::NotEqual ? GL_NOTEQUAL
                                                                : GL_ALWAYS;
                glStencilFunc(func, s.reference, s.readMask);
                glStencilMask(s.writeMask);
                glStencilOp(GL_KEEP, GL_KEEP, s.writeMask ? GL_REPLACE : GL_KEEP);
            }
            GLboolean cw = s.colorWrite ? GL_TRUE : GL_FALSE;
            glColorMask(cw, cw, cw, cw);
            if (b.clip.has_value() != scissorOn) {
                if (b.clip)
                    glEnable(GL_SCISSOR_TEST);
                else
                    glDisable(GL_SCISSOR_TEST);
                scissorOn = b.clip.has_value();
            }
            if (b.clip)
                glScissor(b.clip->x, targetHeight - b.clip->y - b.clip->height, b.clip->width,
                          b.clip->height);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * 4));  // NOLINT
            ++calls;
        }
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xff);
        glBindVertexArray(0);
        return calls;
    }

    Image ReadPixels(const PixelRect& r) override {
        Image image(r.width, r.height, 0);
        image.premultiplied = true;
        if (lost || r.width <= 0 || r.height <= 0) return image;
        glFinish();
        std::vector<std::uint8_t> rows(static_cast<size_t>(r.width) * r.height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(r.x, targetHeight - r.y - r.height, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows.data());
        size_t stride = static_cast<size_t>(r.width) * 4;
        for (int y = 0; y < r.height; ++y)
            std::memcpy(&image.pixels[static_cast<size_t>(y) * stride],
                        &rows[static_cast<size_t>(r.height - 1 - y) * stride], stride);
        return image;
    }

    void Lose() override { lost = true; }

private:
    /// Frames started on the layer after one that needed the stencil: only the next, so that the
    /// layer's memory goes with the first frame without masks (a scene change, say).
    static constexpr int LayerFramesKept = 1;

    [[nodiscard]] bool HasStencil() const { return screenHasStencil || onLayer; }

    static bool NeedsStencil(const DrawList& list) {
        for (const Batch& b : list.batches) {
            const StencilState& s = b.material->stencil;
            if (b.indexCount > 0 && (s.test != StencilTest::Always || s.writeMask != 0)) return true;
        }
        return false;
    }

    /// The screen has no stencil (it costs the software rasteriser a pass over every pixel of every
    /// frame, and most frames use none): a frame's first mask moves the frame to a layer that has one,
    /// taking along what is drawn so far; EndFrame copies the layer to the screen.
    void MoveToLayer() {
        if (!MakeLayer()) return;
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layerFramebuffer);
        glBlitFramebuffer(0, 0, targetWidth, targetHeight, 0, 0, targetWidth, targetHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer);
        onLayer = true;
        glStencilMask(0xff);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        stencilMarked = false;
    }

    /// The layer at the target's size: a colour and a stencil buffer. False (drawing on without masks)
    /// when the driver cannot make one.
    bool MakeLayer() {
        if (layerFramebuffer && layerWidth == targetWidth && layerHeight == targetHeight) return true;
        DeleteLayer();
        if (targetWidth <= 0 || targetHeight <= 0) return false;
        glGenFramebuffers(1, &layerFramebuffer);
        glGenRenderbuffers(1, &layerColor);
        glGenRenderbuffers(1, &layerStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, layerColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, targetWidth, targetHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, layerStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, targetWidth, targetHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, layerColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, layerStencil);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            if (!warnedLayer) Log::Error("No framebuffer with a stencil: masks draw unmasked");
            warnedLayer = true;
            DeleteLayer();
            return false;
        }
        layerWidth = targetWidth;
        layerHeight = targetHeight;
        return true;
    }

    void DeleteLayer() {
        if (layerFramebuffer) glDeleteFramebuffers(1, &layerFramebuffer);
        if (layerColor) glDeleteRenderbuffers(1, &layerColor);
        if (layerStencil) glDeleteRenderbuffers(1, &layerStencil);
        layerFramebuffer = layerColor = layerStencil = 0;
        layerWidth = layerHeight = 0;
    }

    /// Texels a screen pixel steps over beyond which a draw samples mipmaps: up to two, the full-size
    /// level filtered bilinearly still reads every texel.
    static constexpr float MipmapsAbove = 2.f;

    /// Whether any triangle of the batch maps a screen pixel onto more than MipmapsAbove texels along
    /// x or y (as the GPU measures it to pick a mipmap level).
    bool Shrinks(const DrawList& list, const Batch& b, const Texture& texture) const {
        if (!texture.Settings().mipmaps) return false;
        const Mat4& m = list.viewProjection;
        // Clip space to pixels, and texture coordinates to texels.
        float halfWidth = 0.5f * static_cast<float>(list.viewport.width);
        float halfHeight = 0.5f * static_cast<float>(list.viewport.height);
        float texelsWide = static_cast<float>(texture.Width()),
              texelsHigh = static_cast<float>(texture.Height());
        auto screen = [&](Vec2 p) {
            return Vec2((m[0][0] * p.x + m[1][0] * p.y) * halfWidth,
                        (m[0][1] * p.x + m[1][1] * p.y) * halfHeight);
        };
        const float limit = MipmapsAbove * MipmapsAbove;
        for (std::uint32_t k = b.firstIndex; k + 2 < b.firstIndex + b.indexCount; k += 3) {
            const Vertex& v0 = list.vertices[list.indices[k]];
            const Vertex& v1 = list.vertices[list.indices[k + 1]];
            const Vertex& v2 = list.vertices[list.indices[k + 2]];
            Vec2 e1 = screen(v1.position - v0.position), e2 = screen(v2.position - v0.position);
            // A sliver under half a pixel decides nothing, and its steps would be mostly rounding.
            float det = e1.x * e2.y - e1.y * e2.x;
            if (std::abs(det) < 1.f) continue;
            Vec2 t1 = (v1.uv - v0.uv) * Vec2(texelsWide, texelsHigh);
            Vec2 t2 = (v2.uv - v0.uv) * Vec2(texelsWide, texelsHigh);
            // The texel steps of one pixel along x and along y.
            Vec2 alongX = (t1 * e2.y - t2 * e1.y), alongY = (t2 * e1.x - t1 * e2.x);
            float most = std::max(glm::dot(alongX, alongX), glm::dot(alongY, alongY));
            if (most > limit * det * det) return true;
        }
        return false;
    }

    /// Whether the batch's colours are its vertex colours alone, so the plain "Color" shader draws the
    /// same pixels without sampling a texture (the sprite shader over white), or testing alpha (a
    /// stencil mask whose every vertex is opaque).
    bool DrawsVertexColours(const Material& m, const Batch& b) const {
        if (colorSlot < 0 || (b.texture && !b.texture->SolidWhite())) return false;
        const std::string& shader = m.Shader();
        if (shader == "Sprite") return true;
        return shader == "StencilWriter" && b.opaque && m.GetFloat("_AlphaThreshold", 0.5f) <= 1.f;
    }

    /// Samples the bound texture through its mipmaps or from its full-size level alone.
    void SetMipmapped(GLuint id, const TextureSettings& s, bool on) {
        auto [it, added] = mipmapped.try_emplace(id, false);
        if (it->second == on) return;
        it->second = on;
        // One mipmap level a pixel (the nearer), filtered bilinearly: the art keeps its scale while it
        // moves, so blending two levels would only soften it, at twice the texel reads.
        GLint filter = s.linear ? (on ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR)
                                : (on ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }

    /// Gives the bound texture `id` its storage if it has none yet (cleared, as a new texture is).
    void AllocateBound(GLuint id) {
        if (unallocated.empty()) return;
        auto it = unallocated.find(id);
        if (it == unallocated.end()) return;
        Allocate(it->second.width, it->second.height, TextureSettings{.format = it->second.format});
        unallocated.erase(it);
    }

    void Allocate(int width, int height, const TextureSettings& s) {
        bool single = s.format == TextureFormat::R8;
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width, height, 0, single ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }

    Program Build(const BuiltInShader& s) {
        Program p;
        p.name = s.name;
        p.defaults = s.defaults;
        p.keepsOpaque = p.name == "Sprite" || p.name == "StencilWriter" || p.name == "Color";
        GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, s.name);
        GLuint fs = Compile(GL_FRAGMENT_SHADER, std::string(fragmentHeader) + s.body, s.name);
        if (!vs || !fs) return p;
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        glLinkProgram(p.id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char info[2048] = {};
            glGetProgramInfoLog(p.id, sizeof info, nullptr, info);
            Log::Error("Shader {} does not link: {}", s.name, info);
            glDeleteProgram(p.id);
            p.id = 0;
            return p;
        }
        p.viewProjection = glGetUniformLocation(p.id, "u_viewProjection");
        p.time = glGetUniformLocation(p.id, "u_time");
        p.targetSize = glGetUniformLocation(p.id, "u_targetSize");
        p.texelSize = glGetUniformLocation(p.id, "u_texelSize");
        p.singleChannel = glGetUniformLocation(p.id, "u_singleChannel");
        glUseProgram(p.id);
        glUniform1i(glGetUniformLocation(p.id, "_MainTex"), 0);
        // Every other sampler gets its own unit, in the order the program lists them.
        GLint count = 0;
        glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
        int unit = 1;
        for (GLint i = 0; i < count; ++i) {
            char uname[128] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof uname, nullptr, &size, &type, uname);
            std::string full = uname;
            if (size > 1 && full.size() > 3 && full.ends_with("[0]")) {
                std::string base = full.substr(0, full.size() - 3);
                auto& [locations, kind] = p.arrays[base];
                kind = type;
                for (GLint k = 0; k < size; ++k)
                    locations.push_back(glGetUniformLocation(p.id, fmt::format("{}[{}]", base, k).c_str()));
                continue;
            }
            p.uniforms[uname] = {glGetUniformLocation(p.id, uname), type};
            if (type == GL_SAMPLER_2D && std::strcmp(uname, "_MainTex") != 0) {
                glUniform1i(glGetUniformLocation(p.id, uname), unit);
                p.samplerUnits.emplace(uname, unit++);
            }
        }
        glUseProgram(0);
        return p;
    }

    Program& ProgramFor(const Material& m) {
        if (m.programSlot >= 0 && m.programSlot < static_cast<int>(programs.size()) &&
            programs[static_cast<size_t>(m.programSlot)].name == m.Shader())
            return programs[static_cast<size_t>(m.programSlot)];
        for (size_t i = 0; i < programs.size(); ++i)
            if (programs[i].name == m.Shader()) {
                m.programSlot = static_cast<int>(i);
                return programs[i];
            }
        if (!warnedShaders.contains(m.Shader())) {
            Log::Error("Unknown shader \"{}\": drawing with \"Sprite\"", m.Shader());
            warnedShaders.emplace(m.Shader(), true);
        }
        m.programSlot = 0;
        return programs[0];
    }

    /// Sets the material's values (into style slot `slot` of a shader with slots) and binds its textures.
    void ApplyMaterial(Program& p, const Material& m, int slot = 0) {
        for (const auto& d : p.defaults) p.Set(d.name, d.value, slot);
        for (const auto& [name, unit] : p.samplerUnits) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, white);
        }
        for (const auto& prop : m.Properties()) {
            switch (prop.kind) {
                case Material::Kind::Float:
                case Material::Kind::Vector:
                    p.Set(prop.name, prop.value, slot);
                    break;
                case Material::Kind::Color: {
                    Vec4 c = prop.value;
                    p.Set(prop.name, Vec4(c.x * c.w, c.y * c.w, c.z * c.w, c.w), slot);
                    break;
                }
                case Material::Kind::Texture: {
                    // Sampled from their full-size level: masks and the like are drawn at their size.
                    auto it = p.samplerUnits.find(prop.name);
                    if (it == p.samplerUnits.end() || !prop.texture) break;
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(it->second));
                    glBindTexture(GL_TEXTURE_2D, prop.texture->GpuId() ? prop.texture->GpuId() : white);
                    AllocateBound(prop.texture->GpuId());
                    break;
                }
            }
        }
        glActiveTexture(GL_TEXTURE0);
    }

    static void SetBlend(BlendMode mode) {
        switch (mode) {
            case BlendMode::Normal:
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE);
                break;
            case BlendMode::Multiply:
                glEnable(GL_BLEND);
                glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                break;
        }
    }

    GLuint vbo = 0, ibo = 0, vao = 0, white = 0;
    std::vector<Program> programs;
    std::unordered_map<std::string, bool> warnedShaders;
    /// Textures whose minifying filter is now a mipmapped one, by GL name.
    std::unordered_map<GLuint, bool> mipmapped;
    struct Storage {
        int width = 0;
        int height = 0;
        TextureFormat format = TextureFormat::Rgba8;
    };
    /// Textures made whose storage is not allocated yet, by GL name, with the size they were made at.
    std::unordered_map<GLuint, Storage> unallocated;
    int targetWidth = 0, targetHeight = 0;
    int currentProgram = -1;
    int colorSlot = -1;  ///< The "Color" program.
    /// The stencil may hold marks: drawn into since it was last cleared whole.
    bool stencilMarked = true;
    bool screenHasStencil = false;
    /// The frame is drawn on the layer (the screen has no stencil and a mask needed one).
    bool onLayer = false;
    bool stencilThisFrame = false;
    int layerFrames = 0;  ///< Frames the layer is still taken from the start.
    bool warnedLayer = false;
    GLuint layerFramebuffer = 0, layerColor = 0, layerStencil = 0;
    int layerWidth = 0, layerHeight = 0;
    const Material* currentMaterial = nullptr;
    bool lost = false;
};

}  // namespace

std::shared_ptr<GpuDevice> CreateGlDevice() {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        Log::Error("No OpenGL ES context is current: the renderer draws nothing");
        return nullptr;
    }
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        Log::Error("OpenGL ES 3.0 is needed, the context offers {}: the renderer draws nothing",
                   reinterpret_cast<const char*>(version));
        return nullptr;
    }
    return std::make_shared<GlDevice>();
}

}  // namespace engine
