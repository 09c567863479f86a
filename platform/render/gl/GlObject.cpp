/*
 * Makes and deletes GL objects through a table of function pairs, picked by kind. Each object
 * notes the serial of the device that made it, and `Exists` compares that with the current
 * device's. `Id` and the destructor both go by this check, so an id from a lost context is neither
 * returned nor deleted.
 */
#include "platform/render/gl/GlObject.h"

#include "platform/render/gl/GlDevice.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

struct Operations {
    void (*create)(GLsizei count, GLuint* ids);
    void (*destroy)(GLsizei count, const GLuint* ids);
};

/// In the order of `GlObject::Kind`.
constexpr Operations operations[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); }, [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

}  // namespace

// The source keeps its id but loses its context, so its destructor deletes nothing.
GlObject::GlObject(GlObject&& other) noexcept
    : id(other.id), context(std::exchange(other.context, 0)), kind(other.kind) {}

// The old object moves into `other` and is deleted when that goes.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(id, other.id);
    std::swap(context, other.context);
    std::swap(kind, other.kind);
    return *this;
}

GlObject::~GlObject() {
    if (Exists())
        operations[static_cast<size_t>(kind)].destroy(1, &id);
}

bool GlObject::Exists() const {
    return context != 0 && GlDevice::Current() && GlDevice::Current()->Serial() == context;
}

uint32_t GlObject::Id() {
    if (!Exists()) {
        operations[static_cast<size_t>(kind)].create(1, &id);
        context = GlDevice::Current()->Serial();
    }
    return id;
}

}  // namespace Platform
