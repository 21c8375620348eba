#include <afx.h>

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    const CRuntimeClass* type = this;
    while (type != base && type->m_pfnGetBaseClass)
        type = type->m_pfnGetBaseClass();
    return type == base;
}

CRuntimeClass* CObject::GetThisClass()
{
    static CRuntimeClass description{"CObject", nullptr};
    return &description;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

CObject::~CObject() = default;

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

void CException::Delete()
{
    delete this;
}

void AfxThrowResourceException()
{
    throw new CResourceException;  // NOLINT(*-throw-by-value-catch-by-reference): hosts catch the pointer.
}

BOOL CMapPtrToPtr::Lookup(void* key, void*& value) const
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return FALSE;
    value = found->second;
    return TRUE;
}

namespace {

using Entry = std::pair<void* const, void*>;

POSITION PositionOf(auto entry, auto end)
{
    return entry == end ? nullptr : reinterpret_cast<POSITION>(const_cast<Entry*>(&*entry));
}

}  // namespace

POSITION CMapPtrToPtr::GetStartPosition() const
{
    return PositionOf(m_entries.begin(), m_entries.end());
}

void CMapPtrToPtr::GetNextAssoc(POSITION& position, void*& key, void*& value) const
{
    const Entry& entry = *reinterpret_cast<const Entry*>(position);
    key = entry.first;
    value = entry.second;
    position = PositionOf(++m_entries.find(key), m_entries.end());
}
