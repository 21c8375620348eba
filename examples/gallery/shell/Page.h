#pragma once

#include "shell/Layout.h"

#include <functional>
#include <sstream>
#include <vector>

namespace Gallery {

/// One page of the gallery. It is made when it is shown and destroyed when it is left, and with it all that
/// was added to it. A page numbers its own widgets and controls from 1 to 4096.
class Page : public Panel {
public:
    using Reporter = std::function<void(const std::wstring&)>;

    /// Creates the window, hidden and of PageSize, and fills it.
    bool Open(CWnd& parent, UINT id, Reporter reporter);

    /// Prepares the page for its screenshot, with the means of Pose.h.
    virtual void Pose() {}

protected:
    /// Adds the page's content. The window exists.
    virtual void Build() = 0;

    /// Writes its arguments, as a stream would, to the line that shows the last event.
    template <class... Parts>
    void Report(const Parts&... parts) const
    {
        std::wostringstream text;
        (text << ... << parts);
        m_reporter(text.str());
    }

    /// An empty skin that lasts as long as the page.
    Skin NewSkin();
    /// A button's skin, with an icon if one is named.
    Skin NewButtonSkin(Face face, const std::wstring& icon = {});

    /// The title may be empty.
    Card AddCard(const std::wstring& title, const Cells& cells);
    LabelWidget& AddLabel(const Place& place, const std::wstring& text, COLORREF color = Palette::Text,
                          Font font = Font::Body, std::uint32_t style = LabelStyleVCenter);
    /// Dim text that wraps; a line is 15 pixels high.
    LabelWidget& AddNote(const Place& place, const std::wstring& text);
    ButtonWidget& AddButton(const Place& place, std::uint64_t id, const std::wstring& text,
                            SkinResource* skin = FaceSkin(Face::Normal), std::uint32_t style = 0);

    /// Of the buttons with the ids from `first` to `last`, latches only the chosen one.
    void LatchOnly(std::uint64_t chosen, std::uint64_t first, std::uint64_t last);
    /// Latches or unlatches a button, and tells whether it is latched now.
    bool ToggleLatch(std::uint64_t id);

    /// Adds a widget of any kind. `style` holds its bits beyond WidgetStyleVisible.
    template <class Kind>
    Kind& Add(const Place& place, std::uint64_t id, SkinResource* skin, std::uint32_t style = 0,
              FontResource* fonts = nullptr)
    {
        return Adopt(place, MakeWidget<Kind>(id, RectOf(place), skin, style, fonts));
    }

    /// Adds a window control of any kind. `style` holds its bits beyond those of a visible child.
    template <class Kind>
    Kind& AddWindow(const Place& place, UINT id, SkinResource* skin, DWORD style = 0,
                    FontResource* fonts = nullptr)
    {
        auto control = std::make_unique<Kind>();
        control->SetColorTone(Palette::Card, Palette::Card);
        control->Create(ChildWindowStyle | style, id, this, RectOf(place), skin, fonts);
        return Adopt(place, std::move(control));
    }

    /// Takes over a widget or a child window that the page created itself, and keeps it in its place.
    template <class Kind>
    Kind& Adopt(const Place& place, std::unique_ptr<Kind> object)
    {
        Kind& kept = *object;
        Keep(place, object.release());
        return kept;
    }

    /// Where the place lies now.
    CRect RectOf(const Place& place) const;

    afx_msg void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    struct Placed {
        std::uint64_t id;
        Place place;
    };

    void Keep(const Place& place, Widget* widget);
    void Keep(const Place& place, CWnd* control);

    Reporter m_reporter;
    SkinResourcePool m_skins;
    std::uint64_t m_skinCount = 0;
    std::vector<Placed> m_placedWidgets;
    std::vector<Placed> m_placedControls;
};

struct PageInfo {
    int order;          ///< The side bar lists lower numbers first.
    std::wstring name;  ///< Names the page on the command line, its screenshot and its icon.
    std::wstring title;
    std::wstring summary;  ///< One line under the title.
    std::unique_ptr<Page> (*make)() = nullptr;
};

/// Every page, in order.
const std::vector<PageInfo>& Pages();

/// Null if no page has that name.
const PageInfo* FindPage(const std::wstring& name);

void RegisterPage(PageInfo info);

/// A page's source file enters its class in Pages() by defining one of these.
template <class Kind>
struct PageEntry {
    PageEntry(int order, const wchar_t* name, const wchar_t* title, const wchar_t* summary)
    {
        RegisterPage({order, name, title, summary,
                      []() -> std::unique_ptr<Page> { return std::make_unique<Kind>(); }});
    }
};

}  // namespace Gallery
