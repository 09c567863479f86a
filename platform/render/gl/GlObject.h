/// Owns one object of the GL context. It is made at first use, and reads as absent again once its context has gone.
#pragma once

#include <cstdint>

namespace Platform {

class GlObject {
public:
    enum class Kind : uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind(kind) {}
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    bool Exists() const;
    /// Makes the object if need be. There must be a context.
    uint32_t Id();

private:
    uint32_t id = 0;
    uint32_t context = 0;
    Kind kind;
};

}  // namespace Platform
