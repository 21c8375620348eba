#include "shell/Dialogs.h"
#include "shell/Page.h"
#include "shell/Pose.h"

namespace Gallery {
namespace {

using Slots = ButtonSkinSlots;

enum : std::uint32_t {
    Latch = 1,
    Play,
    Sound,
    OpenPopup,
    OpenDialog,
    FirstLanguage = 10,
    LastLanguage = 19,
    FirstSample = 100,
    LastSample = 199,
};

constexpr int NoteHeight = 16;

class ButtonsPage : public Page {
public:
    void Pose() override
    {
        CRect button;
        GetWidget(OpenPopup)->GetWidgetRect(&button);
        Posing::Click(*this, button.CenterPoint());
    }

protected:
    void Build() override
    {
        AddLooks(AddCard(L"Looks", {0, 0, 7, 4}));
        AddIcons(AddCard(L"Icons", {0, 4, 7, 4}));
        AddTextPositions(AddCard(L"Text positions", {0, 8, 7, 4}));
        AddBehaviours(AddCard(L"Latched and split", {7, 0, 5, 4}));
        AddWindows(AddCard(L"Windows and languages", {7, 4, 5, 8}));
    }

    void OnEngineDestroy() override
    {
        m_popup.DestroyWindow();
        m_dialog.DestroyWindow();
        Page::OnEngineDestroy();
    }

    DECLARE_WIDGET_MAP()

private:
    /// A button that does nothing but report its commands.
    ButtonWidget& AddSample(const Place& place, const std::wstring& text, SkinResource* skin,
                            std::uint32_t style = 0)
    {
        return AddButton(place, m_nextSample++, text, skin, style);
    }

    void AddLooks(Card card)
    {
        constexpr int Looks = 5;
        for (const wchar_t* look : {L"Normal", L"Hover", L"Pressed", L"Latched", L"Disabled"})
            AddLabel(card.Column(Looks, NoteHeight), look, Palette::TextDim, Font::Body, LabelStyleCenter);

        for (const auto& [face, text] :
             {std::pair{Face::Primary, L"Primary"}, {Face::Normal, L"Standard"}, {Face::Flat, L"Flat"}}) {
            AddSample(card.Column(Looks), text, FaceSkin(face));
            AddSample(card.Column(Looks), text,
                      RestingIn(face, Slots::BackgroundHover, Slots::TextColorHover));
            AddSample(card.Column(Looks), text,
                      RestingIn(face, Slots::BackgroundPressed, Slots::TextColorPressed));
            AddSample(card.Column(Looks), text, FaceSkin(face)).SetPressed(TRUE);
            AddSample(card.Column(Looks), text, FaceSkin(face), WidgetStyleDisabled);
        }
    }

    /// A skin whose normal look is a copy of another look, so that all can be seen side by side.
    SkinResource* RestingIn(Face face, std::uint64_t background, std::uint64_t textColor)
    {
        SkinResource* skin = NewButtonSkin(face);
        for (const auto& [slot, source] :
             {std::pair{Slots::Background, background}, {Slots::TextColor, textColor}}) {
            skin->RemoveImage(slot, TRUE);
            skin->AddImage(slot, skin, source);
        }
        return skin;
    }

    void AddIcons(Card card)
    {
        AddSample(card.Next(112), L"Snapshot", NewButtonSkin(Face::Normal, L"buttons/snapshot"),
                  ButtonStyleLeft);
        AddSample(card.Next(112), L"Settings", NewButtonSkin(Face::Flat, L"buttons/settings"),
                  ButtonStyleLeft);
        card.Skip(2 * Gap);

        // One skin holds up to 50 icons, and SetIconState picks among them.
        Skin play = NewButtonSkin(Face::Primary, L"common/play");
        AddIcon(play, L"common/pause", 1);
        Skin sound = NewButtonSkin(Face::Flat, L"buttons/speaker");
        AddIcon(sound, L"buttons/mute", 1);
        AddSample(card.Next(40), {}, NewButtonSkin(Face::Normal, L"buttons/previous"));
        AddButton(card.Next(56), Play, {}, play);
        AddSample(card.Next(40), {}, NewButtonSkin(Face::Normal, L"buttons/next"));
        AddButton(card.Next(40), Sound, {}, sound);
        card.NewRow(Gap / 2);

        constexpr int Height = 96;
        const std::uint32_t iconAbove = ButtonStyleIconTop | ButtonStyleTop;
        SkinResource* camera = NewButtonSkin(Face::Tile, L"buttons/camera-large");
        AddSample(card.Column(4, Height), L"Icon on top", camera, iconAbove);
        AddSample(card.Column(4, Height), L"Disabled", camera, iconAbove | WidgetStyleDisabled);
        SkinResource* picture = NewButtonSkin(Face::Tile).Stretched(Slots::Icon, L"buttons/landscape");
        for (const auto& [style, text] :
             {std::pair{ButtonStyleFitIcon, L"Fitted"}, {ButtonStyleStretchIcon, L"Stretched"}})
            AddSample(card.Column(4, Height), text, picture, style)
                .SetMarginStretchIcon(CRect(Gap, Gap, Gap, Gap));
    }

    void AddTextPositions(Card card)
    {
        const auto add = [&](const wchar_t* text, std::uint32_t style) {
            AddSample(card.Column(3, (card.Height() - Gap) / 2), text, FaceSkin(Face::Tile), style);
        };
        // A button draws its text right up to its edge; the spaces keep it clear of the border.
        add(L"   Left", ButtonStyleLeft);
        add(L"Centred", 0);
        add(L"Right   ", ButtonStyleRight);
        add(L"Top", ButtonStyleTop);
        add(L"\nA text on\ntwo lines", ButtonStyleMultiLine);
        add(L"Bottom", ButtonStyleBottom);
    }

    void AddBehaviours(Card card)
    {
        AddNote(card.Row(NoteHeight), L"The host latches a button with SetPressed.");
        AddButton(card.Column(2), Latch, L"Loop playback").SetPressed(TRUE);
        card.NewRow(Gap);

        AddNote(card.Row(NoteHeight), L"Both parts of a split button send the same commands.");
        Skin split = NewButtonSkin(Face::Normal, L"buttons/export");
        const auto addLook = [&](const std::wstring& look, auto background, auto arrow, auto glyph) {
            split.Row(background, L"buttons/split" + look)
                .Image(arrow, L"buttons/arrow" + look)
                .Image(glyph,
                       look == L"-disabled" ? L"common/chevron-down-disabled" : L"common/chevron-down");
        };
        addLook(L"", Slots::Background, Slots::ArrowBackground, Slots::ArrowGlyph);
        addLook(L"-hover", Slots::BackgroundHover, Slots::ArrowBackgroundHover, Slots::ArrowGlyphHover);
        addLook(L"-pressed", Slots::BackgroundPressed, Slots::ArrowBackgroundPressed,
                Slots::ArrowGlyphPressed);
        addLook(L"-disabled", Slots::BackgroundDisabled, Slots::ArrowBackgroundDisabled,
                Slots::ArrowGlyphDisabled);
        AddSample(card.Column(2), L"Export clip", split, ButtonStyleSplit | ButtonStyleLeft);
        AddSample(card.Column(2), L"Export clip", split,
                  ButtonStyleSplit | ButtonStyleLeft | WidgetStyleDisabled);
    }

    void AddWindows(Card card)
    {
        m_languageNote = &AddNote(card.Row(NoteHeight), {});
        LanguageTable& languages = *GetApp()->GetLanguageTable();
        for (std::uint64_t index = 0; index < languages.GetLanguageCount(); ++index)
            AddButton(card.Column(2), FirstLanguage + index, languages.GetLanguageDesc(index)->Name);
        AddButton(card.Column(2), OpenPopup, {}, NewButtonSkin(Face::Normal, L"buttons/window"),
                  ButtonStyleLeft);
        AddButton(card.Column(2), OpenDialog, {}, NewButtonSkin(Face::Normal, L"buttons/window"),
                  ButtonStyleLeft);
        card.NewRow(Gap);

        m_stage = card.Rest();
        m_stageNote =
            &AddLabel(m_stage, {}, Palette::TextDisabled, Font::Body, LabelStyleCenter | LabelStyleVCenter);
        m_stageNote->SetSkinResource(NewSkin().Box(LabelSkinSlots::Background, L"shell/backdrop"));
        Translate();
    }

    void Translate()
    {
        m_languageNote->SetText(LoadStringW(L"Language.Note"));
        m_stageNote->SetText(LoadStringW(L"Stage.Empty"));
        Button(OpenPopup).SetText(LoadStringW(L"Popup.Open"));
        Button(OpenDialog).SetText(LoadStringW(L"Dialog.Open"));

        const std::wstring& language = GetApp()->GetStringTable()->GetLanguageName();
        for (std::uint32_t id = FirstLanguage; GetWidget(id); ++id)
            Button(id).SetPressed(TextOf(id) == language);
    }

    ButtonWidget& Button(std::uint32_t id) { return *static_cast<ButtonWidget*>(GetWidget(id)); }

    std::wstring TextOf(std::uint32_t id)
    {
        std::wstring text;
        Button(id).GetText(text);
        return text;
    }

    void OnPress(std::uint32_t id) { Report(L"WidgetCmdPress from button ", id); }
    void OnClick(std::uint32_t id) { Report(L"WidgetCmdClick from button ", id); }
    void OnDoubleClick(std::uint32_t id) { Report(L"WidgetCmdDoubleClick from button ", id); }

    void OnLatch()
    {
        Button(Latch).SetPressed(!Button(Latch).IsPressed());
        Report(L"WidgetCmdClick: the button is ", Button(Latch).IsPressed() ? L"latched" : L"free");
    }

    void OnSwapIcon(std::uint32_t id)
    {
        Button(id).SetIconState(1 - Button(id).GetIconState());
        Report(L"WidgetCmdClick: the icon state is ", Button(id).GetIconState());
    }

    void OnLanguage(std::uint32_t id)
    {
        GetApp()->LoadStringTable(TextOf(id), FALSE);
        Translate();
        Report(L"WidgetCmdClick: the language is ", TextOf(id));
        if (m_popup.GetSafeHwnd())
            OnOpenWindow(OpenPopup);
        if (m_dialog.GetSafeHwnd())
            OnOpenWindow(OpenDialog);
    }

    void OnOpenWindow(std::uint32_t id)
    {
        CPoint center = RectOf(m_stage).CenterPoint();
        ClientToScreen(&center);
        m_popup.DestroyWindow();
        m_dialog.DestroyWindow();
        if (id == OpenPopup)
            m_popup.Open(*this, center);
        else
            m_dialog.Open(*this, center);
        Report(L"WidgetCmdClick: the ", id == OpenPopup ? L"pop-up" : L"dialog panel", L" is open");
    }

    std::uint32_t m_nextSample = FirstSample;
    LabelWidget* m_languageNote = nullptr;
    LabelWidget* m_stageNote = nullptr;
    Place m_stage{};
    QuestionPopup m_popup{
        [this](int answer) { Report(L"The pop-up answered ", answer == IDOK ? L"IDOK" : L"IDCANCEL"); }};
    NoticeDialog m_dialog;
};

// The first entry that matches a command gets it.
BEGIN_WIDGET_MAP(ButtonsPage, Page)
    ON_WIDGET_COMMAND(WidgetCmdClick, Latch, OnLatch)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, Play, Sound, OnSwapIcon)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, OpenPopup, OpenDialog, OnOpenWindow)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstLanguage, LastLanguage, OnLanguage)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstSample, LastSample, OnClick)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdPress, Latch, LastSample, OnPress)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdDoubleClick, Latch, LastSample, OnDoubleClick)
END_WIDGET_MAP()

const PageEntry<ButtonsPage>
    entry(10, L"buttons", L"Buttons",
          L"One widget class in all its styles, two kinds of dialog, and translated texts.");

}  // namespace
}  // namespace Gallery
