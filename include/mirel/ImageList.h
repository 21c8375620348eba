#pragma once

#include <mirel/Export.h>
#include <mirel/SkinImage.h>

#include <afxcmn.h>

#include <cstdint>
#include <deque>
#include <memory>

namespace Tarn::Mirel {

/// An ordered list of skin images that are drawn into cells of one size. It owns its images, and takes none
/// before Create or after Destroy.
class MIREL_API ImageList {
public:
    /// Asks InsertImage to append and DrawImage for no overlay; also what a refused insert returns.
    enum : std::uint64_t { NoIndex = ~std::uint64_t{0} };

    ImageList();
    virtual ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    /// Refused while the list exists.
    int Create(int cx, int cy);
    /// Deletes the images. The cell size stays until the next Create.
    void Destroy();

    /// Take the image over and return its index; an index past the end appends. When they return NoIndex the
    /// caller keeps the image. An image that is in the list already is refused.
    std::uint64_t AddImage(SkinImage* image);
    std::uint64_t InsertImage(std::uint64_t index, SkinImage* image);
    /// Deletes the image; the later ones move up.
    void RemoveImage(std::uint64_t index);
    void RemoveAllImages();

    std::uint64_t GetImageCount() const;
    void GetImageSize(int& cx, int& cy) const;

    /// Draws an image into the cell whose top-left corner is `point`, and the image `overlay`, if the list
    /// has such a one, over it. `alpha` is 0 to 255, or NoAlpha, and holds for both.
    int DrawImage(CDC& dc, std::uint64_t index, const POINT* point, std::uint64_t overlay, int alpha);

    /// Makes `list` anew as a system image list with the same pictures. They are drawn over the colour
    /// `mask`, which then becomes transparent; half-transparent edges keep a tint of it, so choose one close
    /// to the control's background. Returns 0 when `list` ends up without images. The pictures lie side by
    /// side in one picture first, which may have 8192 × 8192 pixels at most: for more, the result is 0 and
    /// `list` stays as it was.
    ///
    /// Making it anew destroys the system list that `list` held before. A control that was given that one
    /// keeps its dead handle and shows no images, so give `list` to such controls again afterwards.
    int GetMFCImageList(CImageList& list, COLORREF mask);

private:
    void DrawStrip(HBITMAP strip, COLORREF background);

    CSize m_cell{0, 0};
    bool m_created = false;
    std::deque<std::unique_ptr<SkinImage>> m_images;
};

}  // namespace Tarn::Mirel
