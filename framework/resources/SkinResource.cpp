#include <mirel/SkinResource.h>

#include "framework/resources/Allocation.h"
#include "framework/resources/OwningMap.h"

namespace Tarn::Mirel {

SkinResource::SkinResource(std::uint64_t id) : m_id(id) {}

SkinResource::~SkinResource()
{
    RemoveAllImages();
}

int SkinResource::AddImage(std::uint64_t slot, SkinImage* image)
{
    if (!image || IsExistImage(slot))
        return 0;
    m_images[slot].reset(image);
    return 1;
}

int SkinResource::AddImage(std::uint64_t slot, const SkinResource* source, std::uint64_t sourceSlot)
{
    SkinImage* original = source ? source->GetImage(sourceSlot) : nullptr;
    if (!original || IsExistImage(slot))
        return 0;
    std::unique_ptr<SkinImage> copy(original->NewClone());
    return copy && m_images.emplace(slot, std::move(copy)).second;
}

int SkinResource::IsExistImage(std::uint64_t slot) const
{
    return m_images.contains(slot);
}

SkinImage* SkinResource::GetImage(std::uint64_t slot) const
{
    return FindOwned(m_images, slot);
}

int SkinResource::GetImageWidth(std::uint64_t slot) const
{
    SkinImage* image = GetImage(slot);
    return image ? image->GetImageWidth() : 0;
}

int SkinResource::GetImageWidth(std::uint64_t slot, SkinImage::Position position) const
{
    SkinImage* image = GetImage(slot);
    return image ? image->GetImageWidth(position) : 0;
}

int SkinResource::GetImageHeight(std::uint64_t slot) const
{
    SkinImage* image = GetImage(slot);
    return image ? image->GetImageHeight() : 0;
}

int SkinResource::GetImageHeight(std::uint64_t slot, SkinImage::Position position) const
{
    SkinImage* image = GetImage(slot);
    return image ? image->GetImageHeight(position) : 0;
}

int SkinResource::GetImageSize(std::uint64_t slot, int& width, int& height) const
{
    SkinImage* image = GetImage(slot);
    if (!image)
        return 0;
    width = image->GetImageWidth();
    height = image->GetImageHeight();
    return 1;
}

int SkinResource::GetImageSize(std::uint64_t slot, SkinImage::Position position, int& width,
                               int& height) const
{
    SkinImage* image = GetImage(slot);
    if (!image)
        return 0;
    image->GetImageSize(position, width, height);
    return 1;
}

int SkinResource::GetColor(std::uint64_t slot, COLORREF& color) const
{
    auto* image = dynamic_cast<SkinColorImage*>(GetImage(slot));
    if (!image)
        return 0;
    color = image->GetColor();
    return 1;
}

int SkinResource::DrawImage(std::uint64_t slot, CDC& dc, const CRect& rect, int alpha) const
{
    SkinImage* image = GetImage(slot);
    return image ? image->DrawImage(dc, rect, alpha) : 0;
}

SkinImage* SkinResource::RemoveImage(std::uint64_t slot, int del)
{
    return RemoveOwned(m_images, slot, del != 0);
}

void SkinResource::RemoveAllImages()
{
    RemoveAllOwned(m_images);
}

SkinResource* SkinResource::NewClone(std::uint64_t newId) const
{
    return UnlessOutOfMemory([&] {
        Owner clone(new SkinResource(newId));
        for (const auto& [slot, image] : m_images)
            clone->AddImage(slot, this, slot);
        return clone.release();
    });
}

std::uint64_t SkinResource::AddRef()
{
    return ++m_references;
}

std::uint64_t SkinResource::Release()
{
    return m_references == 0 ? 0 : --m_references;
}

SkinResourcePool::SkinResourcePool() = default;

SkinResourcePool::~SkinResourcePool()
{
    RemoveAllResources();
}

SkinResource* SkinResourcePool::AddResource(std::uint64_t id)
{
    if (m_resources.contains(id))
        return nullptr;
    return Store(SkinResource::Owner(new (std::nothrow) SkinResource(id)));
}

SkinResource* SkinResourcePool::GetResource(std::uint64_t id) const
{
    return FindOwned(m_resources, id);
}

SkinResource* SkinResourcePool::NewCloneResource(std::uint64_t sourceId, std::uint64_t newId)
{
    const SkinResource* source = GetResource(sourceId);
    if (!source || m_resources.contains(newId))
        return nullptr;
    return Store(SkinResource::Owner(source->NewClone(newId)));
}

SkinResource* SkinResourcePool::RemoveResource(std::uint64_t id, int del)
{
    return RemoveOwned(m_resources, id, del != 0);
}

void SkinResourcePool::RemoveAllResources()
{
    RemoveAllOwned(m_resources);
}

SkinResource* SkinResourcePool::Store(SkinResource::Owner resource)
{
    if (!resource)
        return nullptr;
    const std::uint64_t id = resource->GetResourceId();
    return UnlessOutOfMemory(
        [&] { return m_resources.emplace(id, std::move(resource)).first->second.get(); });
}

}  // namespace Tarn::Mirel
