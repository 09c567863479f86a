/*
 * Renders a model in software to rows of four-byte pixels with a soft shadow on the ground. The
 * faces are first fitted to an image three times as fine as the result, where a depth buffer notes
 * which face is nearest at each sample. A second depth buffer, seen from the sun, then decides
 * whether a sample gets its face's lit or shaded colour. Face indices tie these steps together, so
 * the images and the lighting must be made from the same faces in the same order.
 */
#include "tools/content/models/Picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Tools {
namespace {

constexpr int samplesAcross = 3;
constexpr int shadowMapSize = 768;
// The share of the image left free on each side; the ground shadow also fades out over this share
// of the height.
constexpr float margin = 0.06f;
constexpr float groundShadowAlpha = 0.3f;
constexpr Vec3 eyeAngles(24, 232, 0);  // from the right of the model's front
constexpr Vec3 sunAngles(56, 205, 0);
constexpr Vec3 sunlight(0.47f, 0.42f, 0.33f);
constexpr Vec3 skylight(0.66f, 0.70f, 0.78f);
constexpr Vec3 groundlight(0.50f, 0.49f, 0.52f);

/// The nearest face at each point of a parallel view.
class DepthImage {
public:
    // Smaller depths are nearer. A sample that no face covers keeps an infinite depth and the face
    // -1.
    explicit DepthImage(Int2 size) : size(size), depths(size.x * size.y, HUGE_VALF), faces(size.x * size.y, -1) {}

    void Draw(const Solid& solid, const Mat4& toImage) {
        for (size_t i = 0; i < solid.size(); ++i) {
            const auto& [a, b, c] = solid[i].corners;
            Draw({toImage * Vec4(a, 1), toImage * Vec4(b, 1), toImage * Vec4(c, 1)}, static_cast<int>(i));
        }
    }

    Int2 size;
    std::vector<float> depths;
    std::vector<int> faces;

private:
    void Draw(const std::array<Vec3, 3>& corners, int face) {
        const auto& [a, b, c] = corners;
        const Vec3 normal = glm::cross(b - a, c - a);
        // A face seen edge on covers no area, and the slopes below divide by `normal.z`. Faces are
        // drawn whichever way they turn.
        if (std::abs(normal.z) < 1e-6f)
            return;
        const int lastRow = std::min(size.y - 1, Truncate(std::max({a.y, b.y, c.y})));
        for (int y = std::max(0, Truncate(std::min({a.y, b.y, c.y}))); y <= lastRow; ++y) {
            const float middle = static_cast<float>(y) + 0.5f;
            float left = HUGE_VALF, right = -HUGE_VALF;
            for (int i = 0; i < 3; ++i) {
                // From the upper end, so that two faces agree exactly on the edge they share.
                const auto [p, q] =
                    std::minmax(corners[i], corners[(i + 1) % 3], [](Vec3 u, Vec3 v) { return u.y < v.y; });
                // The half-open range counts a corner that lies exactly on the row's middle once,
                // and leaves out level edges.
                if (p.y <= middle && middle < q.y) {
                    const float x = p.x + (q.x - p.x) * (middle - p.y) / (q.y - p.y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            const float slope = -normal.x / normal.z;
            // The depth of the face's plane at the middle of column 0; each column further adds
            // `slope`.
            const float depthAtZero = a.z + (0.5f - a.x) * slope - (middle - a.y) * normal.y / normal.z;
            float* const depthRow = &depths[y * size.x];
            int* const faceRow = &faces[y * size.x];
            // A column is drawn when its middle lies between the two edges: from 2.3 to 5.6 that
            // is columns 2 to 5, with middles 2.5 to 5.5.
            const int end = std::min(size.x, Truncate(right + 0.5f));
            for (int x = std::max(0, Truncate(left + 0.5f)); x < end; ++x) {
                if (const float depth = depthAtZero + slope * static_cast<float>(x); depth < depthRow[x]) {
                    depthRow[x] = depth;
                    faceRow[x] = face;
                }
            }
        }
    }
};

/// From the model's space to that of an image which the faces just fill. Depth is in pixels too.
Mat4 FitView(const Solid& faces, Vec3 angles, Int2 size) {
    const Mat4 turn = glm::mat4_cast(glm::inverse(FromEuler(angles)));
    Bounds bounds;
    for (const Face& face : faces)
        for (const Vec3 corner : face.corners)
            bounds.Encapsulate(Vec3(turn * Vec4(corner, 1)));
    // The lower limit keeps a flat model from dividing by zero. In an image of 300 by 300, a model
    // 2 wide and 1 high allows scales of 132 and 264; the smaller one fits both ways.
    const Vec2 scales = Vec2(size) * (1 - 2 * margin) / glm::max(Vec2(bounds.Size()), 1e-3f);
    const float scale = std::min(scales.x, scales.y);
    // Y is flipped because image rows run downwards.
    const Mat4 toPixels = Compose(Vec3(Vec2(size) / 2.0f, 0), noRotation, {scale, -scale, scale});
    return glm::translate(toPixels, -bounds.Center()) * turn;
}

/// A box blur along lines of `count` values that lie `stride` apart, and start `lineStride` apart.
void Blur(std::vector<float>& values, int count, int stride, int lineStride, int radius) {
    // `sums[i]` holds the total of the first `i` values, so any window costs one subtraction and
    // the line can be overwritten in place. Beyond the ends values count as 0: with radius 2, a
    // line of 0.3 starts with 0.9 / 5 = 0.18.
    std::vector<float> sums(count + 1);
    for (int line = 0; line < std::ssize(values) / count; ++line) {
        float* const first = &values[line * lineStride];
        for (int i = 0; i < count; ++i)
            sums[i + 1] = sums[i] + first[i * stride];
        for (int i = 0; i < count; ++i)
            first[i * stride] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) /
                                static_cast<float>(2 * radius + 1);
    }
}

/// How dark the ground is at each pixel: the model's outline from above, softened.
std::vector<float> GroundShadow(const Solid& faces, const Mat4& view, Int2 size) {
    DepthImage outline(size);
    // Scaling Y by 0 presses the model flat onto the ground before the view is applied. The view
    // was fitted to the finer sample image, hence the division by `samplesAcross`.
    outline.Draw(faces, glm::scale(Mat4(1), Vec3(1.0f / samplesAcross)) * glm::scale(view, {1, 0, 1}));
    std::vector<float> shadow;
    for (const int face : outline.faces)
        shadow.push_back(face >= 0 ? groundShadowAlpha : 0);
    // Rows, then columns. The second pass turns the box blur's straight ramps into smooth ones.
    for (int pass = 0; pass < 2; ++pass) {
        Blur(shadow, size.x, 1, size.x, size.y / 50);
        Blur(shadow, size.y, size.x, 1, size.y / 50);
    }
    return shadow;
}

// Works out two colours for each face in advance, in the sun and out of it, so that a sample only
// needs a look into the shadow map to choose between them.
class Lighting {
public:
    Lighting(const Solid& faces, const Mat4& view) : shadowMap(Int2(shadowMapSize)) {
        const Mat4 sunView = FitView(faces, sunAngles, shadowMap.size);
        shadowMap.Draw(faces, sunView);
        // Leads from a sample's column, row and depth back to the model and on into the sun's
        // image.
        imageToSun = sunView * glm::inverse(view);

        const Vec3 toSun = FromEuler(sunAngles) * Vec3(0, 0, -1);
        for (const Face& face : faces) {
            const Vec3 normal = glm::normalize(face.Normal()), paint = face.color.ToVector();
            const Vec3 ambient = glm::mix(groundlight, skylight, 0.6f + 0.4f * normal.y);
            // The root brightens faces that the sun only grazes: a cosine of 0.25 gives 0.5. Faces
            // turned away get 0.
            const Vec3 direct = sunlight * std::sqrt(std::max(0.0f, glm::dot(normal, toSun)));
            // Look the shadow up a little off the face, or it would shade itself in stripes.
            const Vec3 offset = 2.5f * glm::normalize(Vec3(sunView * Vec4(normal, 0)));
            shades.push_back({paint * ambient, glm::min(paint * (ambient + direct), 1.0f), offset});
        }
    }

    Vec3 ColorAt(Vec3 sample, int face) const {
        const Shade& shade = shades[face];
        const Vec3 point = Vec3(imageToSun * Vec4(sample, 1)) + shade.offset;
        const Int2 texel = glm::clamp(Int2(point), 0, shadowMapSize - 1);
        // One unit of slack absorbs the map's coarseness: at depth 10 a point is shaded by 8.5 but
        // not by 9.5. Where the map is empty its depth is infinite, so the point is lit.
        return point.z > shadowMap.depths[texel.y * shadowMapSize + texel.x] + 1 ? shade.shaded : shade.lit;
    }

private:
    struct Shade {
        Vec3 shaded, lit, offset;
    };

    DepthImage shadowMap;
    Mat4 imageToSun{1};
    std::vector<Shade> shades;
};

/// The mean of a pixel's samples, multiplied by how many of them the model covers.
Vec4 Resolve(const DepthImage& image, const Lighting& lighting, int x, int y) {
    Vec4 sum{};
    for (int row = y * samplesAcross; row < (y + 1) * samplesAcross; ++row)
        for (int column = x * samplesAcross; column < (x + 1) * samplesAcross; ++column)
            if (const int index = row * image.size.x + column; image.faces[index] >= 0)
                sum += Vec4(lighting.ColorAt({column + 0.5, row + 0.5, image.depths[index]}, image.faces[index]), 1);
    // Dividing by all nine samples, not just the covered ones, leaves the colour multiplied by
    // alpha: five covered samples give an alpha of 5/9.
    return sum / static_cast<float>(samplesAcross * samplesAcross);
}

}  // namespace

std::vector<uint8_t> DrawPicture(const Solid& faces, Int2 size) {
    DepthImage image(size * samplesAcross);
    const Mat4 view = FitView(faces, eyeAngles, image.size);
    image.Draw(faces, view);
    const Lighting lighting(faces, view);
    const std::vector<float> shadow = GroundShadow(faces, view, size);

    std::vector<uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 color = Resolve(image, lighting, x, y);
            // The shadow thins out towards the edges rather than being cut off by them.
            const float toEdge = static_cast<float>(std::min({x, y, size.x - 1 - x, size.y - 1 - y}));
            // The shadow is black, so only alpha grows, and only in the part the model leaves
            // open: 0.5 covered over a shadow of 0.3 gives 0.65. At a height of 200 the fade spans
            // 12 pixels.
            color.a +=
                (1 - color.a) * shadow[y * size.x + x] * std::min(1.0f, toEdge / (margin * static_cast<float>(size.y)));
            // Adding a half rounds to the nearest byte; as the shades are capped at 1, the top
            // value is 255.
            for (int channel = 0; channel < 4; ++channel)
                pixels.push_back(Truncate<uint8_t>(color[channel] * 255 + 0.5f));
        }
    }
    return pixels;
}

}  // namespace Tools
