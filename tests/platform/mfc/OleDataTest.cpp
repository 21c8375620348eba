// Other programs answer a request for data in ways that our own data source never does.

#include <afxole.h>

#include "platform/mfc/src/ComObject.h"

#include <gmock/gmock.h>

namespace {

/// Answers every request with one medium, which it only lends.
class LendingSource final : public Afx::ComObject<IDataObject> {
public:
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM* answer) override
    {
        *answer = medium;
        answer->pUnkForRelease = Afx::Share(this).release();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_FAIL; }

    STGMEDIUM medium{};
};

TEST(OleDataTest, ALentBlockIsCopiedAndAWrongMediumIsRefused)
{
    auto* const source = new LendingSource;
    COleDataObject reader;
    reader.Attach(source);
    EXPECT_FALSE(reader.IsDataAvailable(CF_TEXT));

    const HGLOBAL lent = GlobalAlloc(GPTR, 3);
    lstrcpyA(static_cast<char*>(lent), "ab");
    source->medium = {TYMED_HGLOBAL, {.hGlobal = lent}, nullptr};
    const HGLOBAL copy = reader.GetGlobalData(CF_TEXT);
    EXPECT_NE(copy, lent);
    EXPECT_EQ(GlobalSize(copy), 3U);
    EXPECT_STREQ(static_cast<char*>(GlobalLock(copy)), "ab");
    GlobalUnlock(copy);
    GlobalFree(copy);

    source->medium.tymed = TYMED_GDI;
    EXPECT_EQ(reader.GetGlobalData(CF_TEXT), nullptr);
    GlobalFree(lent);

    source->AddRef();
    EXPECT_EQ(source->Release(), 1U) << "each answer must have been given back";
}

}  // namespace
