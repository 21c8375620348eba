#pragma once

#include <atltypes.h>

#include <tchar.h>

#include <cwchar>
#include <string>
#include <unordered_map>

#ifdef AFX_BUILDING
#define AFX_API __declspec(dllexport)
#else
#define AFX_API __declspec(dllimport)
#endif

class CArchive;
class CDumpContext;
class CObject;

/// Describes a class that uses DECLARE_DYNAMIC. There is one record for each class in the whole process.
struct AFX_API CRuntimeClass {
    const char* m_lpszClassName;
    CRuntimeClass* (*m_pfnGetBaseClass)();

    /// A class counts as derived from itself.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names.
#define RUNTIME_CLASS(theClass) (theClass::GetThisClass())

#define DECLARE_DYNAMIC(theClass)                                                                            \
public:                                                                                                      \
    static CRuntimeClass* GetThisClass();                                                                    \
    CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                                               \
    CRuntimeClass* theClass::GetThisClass()                                                                  \
    {                                                                                                        \
        static CRuntimeClass description{#theClass, &baseClass::GetThisClass};                               \
        return &description;                                                                                 \
    }                                                                                                        \
    CRuntimeClass* theClass::GetRuntimeClass() const                                                         \
    {                                                                                                        \
        return GetThisClass();                                                                               \
    }

#define DYNAMIC_DOWNCAST(theClass, object)                                                                   \
    static_cast<theClass*>(AfxDynamicDownCast(RUNTIME_CLASS(theClass), object))
// NOLINTEND(bugprone-macro-parentheses)

/// The root of the classes with run-time class information.
class AFX_API CObject {
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive&) {}
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext&) const {}

    BOOL IsKindOf(const CRuntimeClass* type) const { return GetRuntimeClass()->IsDerivedFrom(type); }

protected:
    CObject() = default;
};

inline CObject* AfxDynamicDownCast(const CRuntimeClass* type, CObject* object)
{
    return object && object->IsKindOf(type) ? object : nullptr;
}

/// Thrown and caught by pointer. Whoever catches one calls Delete.
class AFX_API CException : public CObject {
    DECLARE_DYNAMIC(CException)

    void Delete();
};

/// A Windows resource could not be found or made.
class AFX_API CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
};

/// Throws a CResourceException*.
[[noreturn]] AFX_API void AfxThrowResourceException();

/// Text, as the window and control calls hand it out.
class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }

    /// Room for at least `length` characters and a terminator. Call ReleaseBuffer after writing.
    wchar_t* GetBuffer(int length = 0)
    {
        if (length > GetLength())
            m_text.resize(static_cast<std::size_t>(length));
        return m_text.data();
    }

    /// A negative length cuts the text at its first terminator.
    void ReleaseBuffer(int length = -1)
    {
        m_text.resize(length < 0 ? std::wcslen(m_text.c_str()) : static_cast<std::size_t>(length));
    }

    /// Without these, == would compare the pointers.
    bool operator==(const CString& other) const { return m_text == other.m_text; }
    bool operator==(const wchar_t* other) const { return m_text == other; }

private:
    std::wstring m_text;
};

/// A place in a walk over a collection; null at the end.
using POSITION = struct AfxPosition*;

/// A hash map from pointer to pointer. It owns neither.
class AFX_API CMapPtrToPtr : public CObject {
    DECLARE_DYNAMIC(CMapPtrToPtr)

    explicit CMapPtrToPtr(INT_PTR /*blockSize*/ = 10) {}

    BOOL IsEmpty() const { return m_entries.empty(); }
    /// Leaves `value` alone when the key is missing.
    BOOL Lookup(void* key, void*& value) const;
    void SetAt(void* key, void* value) { m_entries[key] = value; }
    BOOL RemoveKey(void* key) { return m_entries.erase(key) != 0; }

    POSITION GetStartPosition() const;
    /// Reads the entry at `position` and steps on. That entry may be removed during the walk.
    void GetNextAssoc(POSITION& position, void*& key, void*& value) const;

private:
    std::unordered_map<void*, void*> m_entries;
};
