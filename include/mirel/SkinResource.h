#pragma once

#include <mirel/Export.h>
#include <mirel/SkinImage.h>

#include <afxwin.h>

#include <cstdint>
#include <map>
#include <memory>

namespace Tarn::Mirel {

/// The images and colours that one widget, window or control draws from, in numbered slots whose meaning its
/// class defines. A resource owns its images, and only a SkinResourcePool creates and deletes it. Whatever
/// draws from a resource must not outlive it.
class MIREL_API SkinResource {
public:
    SkinResource(const SkinResource&) = delete;
    SkinResource& operator=(const SkinResource&) = delete;

    std::uint64_t GetResourceId() const { return m_id; }

    /// Takes the image over. 0 when it is null or the slot is in use; the image then stays the caller's.
    int AddImage(std::uint64_t slot, SkinImage* image);
    /// Adds a copy of an image of `source`, which may be this resource. 0 when there is nothing to copy or
    /// the slot is in use.
    int AddImage(std::uint64_t slot, const SkinResource* source, std::uint64_t sourceSlot);

    int IsExistImage(std::uint64_t slot) const;
    std::uint64_t GetImageCount() const { return m_images.size(); }
    /// Null for an empty slot. The image stays the resource's.
    SkinImage* GetImage(std::uint64_t slot) const;

    /// The size of the whole image or of one of its pieces; 0 for an empty slot.
    int GetImageWidth(std::uint64_t slot) const;
    int GetImageWidth(std::uint64_t slot, SkinImage::Position position) const;
    int GetImageHeight(std::uint64_t slot) const;
    int GetImageHeight(std::uint64_t slot, SkinImage::Position position) const;
    /// 0 for an empty slot, leaving `width` and `height` as they are.
    int GetImageSize(std::uint64_t slot, int& width, int& height) const;
    int GetImageSize(std::uint64_t slot, SkinImage::Position position, int& width, int& height) const;

    /// 0 unless the slot holds a SkinColorImage, leaving `color` as it is.
    int GetColor(std::uint64_t slot, COLORREF& color) const;

    /// The result of the image's DrawImage; 0 for an empty slot.
    int DrawImage(std::uint64_t slot, CDC& dc, const CRect& rect, int alpha = NoAlpha) const;

    /// Empties the slot. With `del` the image is deleted and the result is null; without, the caller owns it.
    SkinImage* RemoveImage(std::uint64_t slot, int del);
    void RemoveAllImages();

protected:
    explicit SkinResource(std::uint64_t id);
    virtual ~SkinResource();

    /// A deep copy, without the images that cannot be copied. Null when memory runs out.
    SkinResource* NewClone(std::uint64_t newId) const;

    /// A count that never falls below 0. The pool deletes a resource whatever its count.
    std::uint64_t AddRef();
    std::uint64_t Release();
    std::uint64_t GetRef() const { return m_references; }

private:
    friend class SkinResourcePool;

    struct Deleter {
        void operator()(SkinResource* resource) const { delete resource; }
    };
    using Owner = std::unique_ptr<SkinResource, Deleter>;

    std::uint64_t m_id;
    std::uint64_t m_references = 0;
    std::map<std::uint64_t, std::unique_ptr<SkinImage>> m_images;
};

/// Creates resources, keeps them by id and deletes them. The application object has one for the host's skins.
class MIREL_API SkinResourcePool {
public:
    SkinResourcePool();
    SkinResourcePool(const SkinResourcePool&) = delete;
    SkinResourcePool& operator=(const SkinResourcePool&) = delete;
    virtual ~SkinResourcePool();

    /// A new, empty resource that the pool owns. Null when the id is in use.
    SkinResource* AddResource(std::uint64_t id);
    /// Null when the id is absent.
    SkinResource* GetResource(std::uint64_t id) const;
    /// A deep copy that the pool owns. Null when `newId` is in use or `sourceId` is absent.
    SkinResource* NewCloneResource(std::uint64_t sourceId, std::uint64_t newId);

    /// With `del` the resource is deleted and the result is null. Without, it is returned and lives on
    /// outside any pool; nothing can delete it then, though RemoveAllImages still frees its images.
    SkinResource* RemoveResource(std::uint64_t id, int del);
    void RemoveAllResources();

private:
    SkinResource* Store(SkinResource::Owner resource);

    std::map<std::uint64_t, SkinResource::Owner> m_resources;
};

}  // namespace Tarn::Mirel
