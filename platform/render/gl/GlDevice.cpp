#include "platform/render/gl/GlDevice.h"

#include "platform/base/Log.h"
#include "platform/render/ShownNoMore.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/scene/Time.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Platform {
namespace {

GlDevice* current = nullptr;
uint32_t lastSerial = 0;
/// The last drawing as it was when it was said to be shown no more; any drawing since is shown.
std::optional<GpuUse> shownNoMore;
/// The last time another mode took the screen, and the first frame drawn after it.
std::optional<GpuUse> lastModeChange;
/// What was last drawn before the mode change before the last one, by which the mode two back was left.
std::optional<GpuUse> leftBehind;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Switch(GLenum capability, bool state) {
    (state ? glEnable : glDisable)(capability);
}

template <class T>
void Fill(GLenum binding, GlObject& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(binding, buffer.Id());
    glBufferData(binding, items.size_bytes(), items.data(), usage);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
    case Blend::Opaque: return;
    case Blend::Alpha: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

void SetStencil(Stencil stencil) {
    using enum Stencil::Mode;
    Switch(GL_STENCIL_TEST, stencil.mode != Off);
    glStencilFunc(GL_EQUAL, stencil.level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.mode == Push ? GL_INCR : stencil.mode == Pop ? GL_DECR : GL_KEEP);
}

void SetScissor(const std::optional<Rect>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area)
        return;
    const auto nearest = [](float edge) { return Truncate(std::round(std::clamp(edge, 0.f, 1e6f))); };
    const Int2 min(nearest(area->Min().x), nearest(area->Min().y));
    const Int2 size = glm::max(Int2(nearest(area->Max().x), nearest(area->Max().y)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

void SetWrites(bool color, bool depth) {
    glColorMask(color, color, color, color);
    glDepthMask(depth);
}

void Describe(const VertexField& field, size_t stride) {
    const auto location = static_cast<GLuint>(field.attribute);
    const bool packed = field.type == AttributeType::Color;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, packed ? 4 : static_cast<int>(field.type) + 1, packed ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          packed, stride, Offset(field.offset));
}

}  // namespace

GlDevice* GlDevice::Current() {
    return current;
}

GlDevice::GlDevice() : serial(++lastSerial) {
    current = this;
    // A new context starts a new run, on a clock of its own.
    lastModeChange.reset();
    leftBehind.reset();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glVertexAttrib4f(static_cast<GLuint>(Attribute::Color), 1, 1, 1, 1);
}

GlDevice::~GlDevice() {
    current = nullptr;
}

void GlDevice::SetTarget(const RenderTexture& target, std::optional<Rect> area, bool mirroredView) {
    const Rect whole{{}, target.Size()};
    const Rect used = area.value_or(whole);
    viewport = used == whole ? std::nullopt : area;
    mirrored = mirroredView;
    GlTextures::BindAsTarget(target);
    glViewport(Truncate(used.position.x), Truncate(used.position.y), Truncate(used.size.x), Truncate(used.size.y));
}

void GlDevice::Clear(std::optional<Color> color, bool depth, bool stencil) {
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    SetScissor(viewport);
    SetWrites(true, true);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void GlDevice::Draw(const DrawCall& call) {
    const size_t available = call.geometry.indexCount;
    size_t count = std::min(call.indexCount, available - std::min(call.firstIndex, available));
    if (firstTrianglesOnly > 0)
        count = std::min<size_t>(count, 3);
    if (count == 0 || !Prepare(call, call.transform))
        return;
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(call.firstIndex * sizeof(uint32_t)));
    Count(count);
}

void GlDevice::DrawInstances(const DrawCall& call, std::span<const Mat4> transforms, std::span<const Vec4> tints) {
    if (tints.size() != transforms.size())
        throw std::logic_error("an instanced draw has as many tints as transformations");
    if (!Prepare(call, transforms.front()))
        return;
    Fill(GL_ARRAY_BUFFER, instanceBuffer, transforms, GL_STREAM_DRAW);
    for (int column = 0; column < 4; ++column) {
        const GLuint location = GlProgram::modelLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), Offset(column * sizeof(Vec4)));
        glVertexAttribDivisor(location, 1);
    }
    Fill(GL_ARRAY_BUFFER, tintBuffer, tints, GL_STREAM_DRAW);
    glEnableVertexAttribArray(GlProgram::tintLocation);
    glVertexAttribPointer(GlProgram::tintLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
    glVertexAttribDivisor(GlProgram::tintLocation, 1);
    const bool first = firstTrianglesOnly > 0;
    const size_t indices = first ? std::min<size_t>(call.geometry.indexCount, 3) : call.geometry.indexCount;
    const size_t instances = first ? 1 : transforms.size();
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, instances);
    Count(indices * instances);
}

void GlDevice::DrawIndices(const DrawCall& call, std::span<const uint32_t> indices, Vec4 tint) {
    if (!Prepare(call, call.transform, tint))
        return;
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    const size_t count = firstTrianglesOnly > 0 ? std::min<size_t>(indices.size(), 3) : indices.size();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    Count(count);
}

void GlDevice::Finish() {
    glFinish();
}

void GlDevice::PassDeletedTargets() {
    // Four were enough on the software renderer, two were not; eight leave room. Each costs a clear of one pixel.
    constexpr int pieces = 8;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!pixelTarget.Exists()) {
        glBindTexture(GL_TEXTURE_2D, pixel.Id());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, pixelTarget.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixel.Id(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, pixelTarget.Id());
    SetScissor(std::nullopt);
    SetWrites(true, true);
    for (int piece = 0; piece < pieces; ++piece) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

bool GlDevice::Prepare(const DrawCall& call, const Mat4& transform, Vec4 tint) {
    const ShaderPass pass = call.material.Pass(call.pass);
    if (!GlProgram::Use(call))
        return false;

    const DepthMode depth = call.depth.value_or(pass.depth);
    Switch(GL_DEPTH_TEST, depth != DepthMode::Off);
    Switch(GL_CULL_FACE, pass.cull == Cull::Back);
    glFrontFace(Mirrors(transform) != mirrored ? GL_CCW : GL_CW);
    SetWrites(call.writeColor, depth == DepthMode::Write);
    SetBlend(call.blend.value_or(pass.blend));
    SetStencil(call.stencil);
    SetScissor(call.scissor);

    Bind(call.geometry);
    for (int column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(GlProgram::modelLocation + column);
        glVertexAttrib4fv(GlProgram::modelLocation + column, &transform[column].x);
    }
    glDisableVertexAttribArray(GlProgram::tintLocation);
    glVertexAttrib4fv(GlProgram::tintLocation, &tint.x);
    return true;
}

void GlDevice::Bind(const Geometry& geometry) {
    geometry.lastUse = currentUse;
    const bool existed = geometry.vertexArray.Exists();
    glBindVertexArray(geometry.vertexArray.Id());
    if (existed && geometry.uploaded)
        return glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer.Id());
    reread = reread || (geometry.reader && geometry.hostVertices.IsGone());
    try {
        geometry.ReadVerticesIfWanted();
    } catch (const DataError& error) {
        // Its store was closed, or changed, while something still drew it: it draws nothing, all its corners on one
        // point, and says so each time it is sent to the GPU.
        Log::Error("A geometry draws nothing: {}", error.what());
        geometry.bytes.assign(geometry.vertexBytes, std::byte{0});
        geometry.indices.resize(geometry.indexCount);
        geometry.hostVertices.Refilled();
    }
    if (geometry.hostVertices.IsGone())
        throw std::logic_error("a geometry lost its GL context, and its vertices are gone");

    const GLenum usage = existed ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, geometry.vertexBuffer, std::span<const std::byte>(geometry.bytes), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer, std::span<const uint32_t>(geometry.indices), usage);
    for (GLuint location = 0; location < GlProgram::modelLocation; ++location)
        glDisableVertexAttribArray(location);
    for (const VertexField& field : geometry.layout)
        Describe(field, geometry.stride);
    geometry.uploaded = true;
    geometry.Uploaded();
}

GpuUse GlDevice::IdleBefore() {
    // Nor in the last drawn frame: a run without a window draws seldom, and what it drew last is what it still shows,
    // which would otherwise be read again at its next drawing.
    constexpr float idleSeconds = 10;
    const bool stillShown =
        !shownNoMore || shownNoMore->frame != currentUse.frame || shownNoMore->seconds != currentUse.seconds;
    const GpuUse byTheClock{Time::RealNow() - idleSeconds, currentUse.frame + (stillShown ? 0 : 1)};
    // The mode that was left two mode changes ago is not coming back at once: what nothing has drawn since is idle,
    // however recent. The mode just left keeps its copies for the usual while, for a quick return to it.
    return leftBehind && leftBehind->seconds > byTheClock.seconds ? *leftBehind : byTheClock;
}

void LastDrawingShownNoMore() {
    shownNoMore = GlDevice::currentUse;
    leftBehind = lastModeChange;
    lastModeChange = GpuUse{Time::RealNow(), GlDevice::currentUse.frame + 1};
}

size_t GlDevice::LetIdleCopyGo(const Geometry& geometry, GpuUse before) {
    if (!geometry.reader || !geometry.uploaded || !geometry.vertexArray.Exists() || !geometry.lastUse.Before(before))
        return 0;
    // As after a lost context: the next draw reads the vertices again if they are gone, and sends them.
    geometry.vertexArray = GlObject(GlObject::Kind::VertexArray);
    geometry.vertexBuffer = GlObject(GlObject::Kind::Buffer);
    geometry.indexBuffer = GlObject(GlObject::Kind::Buffer);
    geometry.uploaded = false;
    return geometry.vertexBytes + geometry.indexCount * sizeof(uint32_t);
}

void GlDevice::Count(size_t indices) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(indices / 3);
}

}  // namespace Platform
