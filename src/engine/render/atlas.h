#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_maker.h"

namespace engine {

class RenderDevice;
class Sprite;

/// Where a picture lies in the atlas. Good for the current frame only: look it up again in the next.
struct AtlasRegion {
    int page = -1;        ///< The device's texture; -1 is plain white, on whichever page is in use.
    Vec2 topLeft{0};      ///< Texture coordinates, 0 to 1.
    Vec2 bottomRight{0};  ///< Texture coordinates, 0 to 1.
    Vec2 size{0};         ///< In pixels.

    /// The texture coordinates of a point of the picture: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 At(Vec2 fraction) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * fraction.x,
                bottomRight.y + (topLeft.y - bottomRight.y) * fraction.y};
    }
};

/// Packs sprites and glyphs into a few large textures, so that a frame takes few draw calls. Pictures are laid in ahead
/// of need between `BeginPreparing` and `EndPreparing`, and kept until the next preparation; others as they are first
/// drawn. A picture that is neither kept nor drawn for a while gives up its place when room is short. When the pictures
/// of a frame still spill onto a further page it forgets everything before the next frame that waits for its pictures,
/// and fills up again.
class Atlas {
public:
    explicit Atlas(RenderDevice& device);

    /// A picture that was added under this key, unless it has been forgotten since. Keys are the caller's to choose.
    std::optional<AtlasRegion> Find(std::uint64_t key);
    /// Stores a picture. Its edge pixels are repeated around it, so leave a clear margin where the edge should be soft.
    AtlasRegion Add(std::uint64_t key, const Bitmap& picture);

    /// A sprite at about `scale` pixels for each of its SVG units, or its white silhouette. In a frame that does not
    /// wait for pictures, one that is not there yet is made in the background, and meanwhile this gives the same
    /// sprite at another sharpness, or nothing.
    std::optional<AtlasRegion> Get(const Sprite& sprite, float scale, bool silhouette = false);

    /// From here to `EndPreparing`, what is asked for is kept, and is made by `EndPreparing` where it is missing; what
    /// was kept before and is not asked for again no longer is. Glyphs found or added meanwhile are kept too.
    void BeginPreparing();
    void EndPreparing();
    /// Asks for the pictures that `Get` would give at about this scale. The sprite must live until `EndPreparing`.
    void Prepare(const Sprite& sprite, float scale, bool silhouette = false);
    /// Pictures made while drawing, outside a preparation, since the atlas was made: those that came late.
    int LatePictures() const { return latePictures; }

    /// The texture coordinates of plain white, the same on every page.
    Vec2 White() const;
    /// Some page, for drawing plain white when no other is in use.
    int FirstPage();

    /// Call before each frame, with the height of the picture in pixels. A frame that waits for pictures makes each at
    /// once, as a screenshot or a frame that prepares must; one that follows a change of page size always waits.
    void BeginFrame(int viewHeight, bool waitForPictures = true);

private:
    /// Texels of a page, from its top left.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Page {
        int texture = 0;
        std::vector<Box> free;  ///< Every largest empty box; they overlap.
    };
    struct Stored {
        AtlasRegion region;
        std::size_t page = 0;
        Box box;  ///< With its margin.
        std::uint64_t lastDrawn = 0;
        std::uint64_t keptBy = 0;  ///< The preparation that last asked for it; 0 for none.
    };
    using Store = std::unordered_map<std::uint64_t, Stored>;
    struct Wanted {
        const Sprite* sprite;
        int step;
        bool silhouette;
    };

    /// The step of sharpness that a sprite is made at for this scale.
    int StepOf(const Sprite& sprite, float scale) const;
    Bitmap Make(const Sprite& sprite, int step, bool silhouette) const;
    std::optional<AtlasRegion> AnyStep(const Sprite& sprite, int step, bool silhouette);
    void PlaceFinished();
    std::optional<AtlasRegion> Use(Store& store, std::uint64_t key);
    AtlasRegion Place(Store& store, std::uint64_t key, const Bitmap& picture);
    std::optional<Stored> PlaceOnSomePage(const Bitmap& padded);
    bool FreeStale();
    void Occupy(Page& page, const Box& box);
    Page& AddPage();
    void Forget();

    RenderDevice& device;
    std::vector<Page> pages;
    Store pictures;
    Store sprites;
    int pageSize = 0;
    int viewHeight = 0;
    std::uint64_t frame = 0;
    std::size_t pagesNeeded = 0;  ///< What the first frame after forgetting took; 0 until that frame is over.
    int latePictures = 0;
    bool IsKept(const Stored& stored) const;
    void MarkKept(Stored& stored) const { stored.keptBy = preparations; }

    std::vector<Wanted> wants;
    std::uint64_t preparations = 0;
    bool preparing = false;
    bool waitForPictures = true;
    PictureMaker maker;
};

}  // namespace engine
