#include <mirel/Mirel.h>

using namespace Tarn::Mirel;

constexpr std::uint32_t GoodbyeId = 1;

class HelloFrame : public Frame {
    DECLARE_WIDGET_MAP()

    void OnEngineCreate() override
    {
        // A skin is a set of numbered images. Plain colours will do; PNG files go in the same slots.
        SkinResource* skin = GetApp()->GetSkinResourcePool()->AddResource(1);
        skin->AddImage(ButtonSkinSlots::Background, new SkinColorImage(RGB(62, 148, 167)));
        skin->AddImage(ButtonSkinSlots::BackgroundHover, new SkinColorImage(RGB(0, 184, 190)));
        skin->AddImage(ButtonSkinSlots::BackgroundPressed, new SkinColorImage(RGB(3, 138, 167)));
        SetColorTone(RGB(38, 38, 38), 0, RGB(0, 85, 103), 0);

        auto* button = new ButtonWidget;
        button->Create(GoodbyeId, CRect(80, 65, 230, 105), skin, nullptr);
        button->SetText(L"Hello, and goodbye");
        AddWidget(button);  // The frame owns it now.
    }

    void OnGoodbye() { DestroyWindow(); }  // A frame deletes itself with its window.
};

BEGIN_WIDGET_MAP(HelloFrame, Frame)
    ON_WIDGET_COMMAND(WidgetCmdClick, GoodbyeId, OnGoodbye)
END_WIDGET_MAP()

class HelloApp : public Application {
    BOOL InitInstance() override
    {
        if (!Application::InitInstance())
            return FALSE;
        auto* frame = new HelloFrame;
        if (!frame->Create())
            return FALSE;
        m_pMainWnd = frame;
        frame->MoveWindow(200, 200, 320, 200);
        frame->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

HelloApp app;
