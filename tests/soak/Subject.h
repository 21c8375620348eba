#pragma once

#include "soak/Dice.h"
#include "support/HostWindow.h"

#include <mirel/Mirel.h>

#include <functional>
#include <string>
#include <vector>

namespace Tarn::Testing {

/// What a hostile host has at hand.
struct Stage {
    /// Runs one of the actions.
    template <class... Actions>
    void OneOf(Actions... actions)
    {
        int left = dice.Between(0, sizeof...(actions) - 1);
        ((left-- == 0 ? static_cast<void>(actions()) : void()), ...);
    }

    int Flag() { return dice.Between(0, 1); }
    /// Mostly the index of something that exists.
    int Index() { return dice.Number(5); }
    int Extent() { return dice.Between(0, 40); }
    CSize Size() { return {Extent(), Extent()}; }
    CRect Margins() { return {Extent(), Extent(), Extent(), Extent()}; }
    CRect Place() { return {dice.In({0, 0, 40, 40}), dice.Size({440, 300})}; }
    std::wstring Text() { return std::wstring(dice.Pick({0, 1, 7, 7, 300}), L'W'); }

    Dice& dice;
    Mirel::SkinResource* skin;
    std::unique_ptr<HostWindow> host;
};

/// A widget or control that the host keeps under SubjectId.
struct Subject {
    std::string name;
    std::function<void(Stage&)> add;
    /// Calls one of its operations, if it is still there.
    std::function<void(Stage&)> meddle;
    /// Fills in what one of its requests asks for.
    std::function<void(Stage&, NMHDR&)> answer;
    /// The system's controls do not survive everything inside their own notifications, so the host strikes
    /// only between events.
    bool isSystemControl = false;
    /// A part of it, in the host's client area, that the user would seldom hit by chance.
    std::function<CRect(Stage&)> target = nullptr;
};

inline constexpr UINT SubjectId = 1;

std::vector<Subject> WidgetSubjects();
std::vector<Subject> ControlSubjects();

}  // namespace Tarn::Testing
