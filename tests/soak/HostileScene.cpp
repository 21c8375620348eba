/*
 * Puts one subject at a time into a host that may change or delete it from inside its own
 * notifications. Open picks the subject and makes a fresh Stage; each Tend then replaces a missing
 * host or subject, or else strikes or meddles now and then. Notifications lead to React, which
 * acts unless m_calm is set or handlers are nested too deeply. Open must come before Tend, Target
 * and Close, which use m_stage unchecked.
 */
#include "soak/Scene.h"

#include "soak/Subject.h"
#include "support/TestSkin.h"
#include "support/Unmapped.h"

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr std::uint64_t SlotCount = 320;
constexpr int CallsToFill = 25;
constexpr int DeepestHandler = 3;

/// Images of any kind and size in every slot, whatever the slot is meant for.
void FillAtRandom(TestSkin& skin, Dice dice)
{
    for (std::uint64_t slot = 0; slot < SlotCount; ++slot) {
        const CSize size(dice.Between(1, 24), dice.Between(1, 24));
        // Values 5 and 6 both fall to the default, so ordinary pictures are twice as likely as any
        // other kind.
        switch (dice.Between(0, 6)) {
        case 0: skin.Fill({slot}); break;
        case 1: skin.HorzBar({slot}, size.cx, size.cy); break;
        case 2: skin.VertBar({slot}, size.cy, size.cx); break;
        case 3: skin.Box({slot}, size.cx); break;
        case 4: skin.Damaged({slot}, size, dice.Bits(UINT32_MAX)); break;
        default: skin.Picture({slot}, size);
        }
    }
}

class HostileScene : public Scene {
public:
    HostileScene() : m_subjects(WidgetSubjects())
    {
        std::ranges::move(ControlSubjects(), std::back_inserter(m_subjects));
        m_colors.FillRange(0, SlotCount);
        // Fixed seeds give the same two skins in every run, so a round depends only on its own
        // dice.
        FillAtRandom(m_pictures, Dice(1));
        FillAtRandom(m_otherPictures, Dice(2));
    }

    std::size_t VariantCount() const override { return m_subjects.size(); }

    std::string Open(std::size_t variant, Dice& dice) override
    {
        m_subject = &m_subjects[variant];
        m_stage.emplace(dice);
        return m_subject->name;
    }

    void Tend() override
    {
        Stage& stage = *m_stage;
        if (!stage.host || !stage.host->GetSafeHwnd())
            OpenHost();
        if (!IsOnStage())
            AddSubject();
        else if (stage.dice.OneIn(40))
            Strike();
        else if (stage.dice.OneIn(4))
            m_subject->meddle(stage);
    }

    void Close() override
    {
        // Keeps handlers quiet while the host goes down. The host is reset before the stage,
        // because its callbacks still reach through m_stage.
        m_calm = true;
        m_stage->host.reset();
        m_stage.reset();
    }

    CRect Target() override
    {
        // Stays empty if there is no target, which the random user takes as nothing to aim at.
        CRect target;
        if (m_subject->target && m_stage->host && m_stage->host->GetSafeHwnd()) {
            target = m_subject->target(*m_stage);
            m_stage->host->ClientToScreen(&target);
        }
        return target;
    }

private:
    void OpenHost()
    {
        Stage& stage = *m_stage;
        // Ends the old host first; assignment alone would build the new one while the old one
        // still existed.
        stage.host.reset();
        stage.host = std::make_unique<Unmapped<HostWindow>>(CRect(200, 200, 700, 560));
        stage.host->onCommand = [this](Event) { React(); };
        stage.host->onWidgetNotify = [this](tagNotifyMsgHdr&) { return React(); };
        stage.host->onNotify = [this](NMHDR& header) {
            if (m_subject->answer)
                m_subject->answer(*m_stage, header);
            return m_subject->isSystemControl ? 0 : React();
        };
    }

    bool IsOnStage() const
    {
        HostWindow& host = *m_stage->host;
        const CWnd* control = host.GetControl(SubjectId);
        // A control whose window was destroyed counts as missing although the host still holds the
        // object. AddSubject then removes that remnant.
        return control ? control->GetSafeHwnd() != nullptr : host.GetWidget(SubjectId) != nullptr;
    }

    /// The host keeps calm while it fills the subject, mostly: or there would be little to work on.
    void AddSubject()
    {
        Stage& stage = *m_stage;
        m_calm = true;
        stage.host->RemoveControl(SubjectId, TRUE);
        stage.skin =
            stage.dice.Pick<SkinResource*>({nullptr, m_empty, m_colors, m_pictures, m_otherPictures});
        m_calm = !stage.dice.OneIn(5);
        m_subject->add(stage);
        // Checks the host before every call, since in the one case in five that is not calm a
        // handler may delete it midway.
        for (int call = 0; call < CallsToFill && stage.host; ++call)
            m_subject->meddle(stage);
        m_calm = false;
    }

    int React()
    {
        Stage& stage = *m_stage;
        // Rolled before any early return, so each notification gets a random answer, 1 in a third
        // of cases, even while the host is calm.
        const int answer = stage.dice.OneIn(3);
        // Meddling can raise further notifications that end up here again; the depth limit stops
        // that chain after three levels.
        if (m_calm || m_depth == DeepestHandler || !stage.host)
            return answer;
        ++m_depth;
        // What the sender does after the call is where a deletion hurts, so it is as likely as a meddle.
        if (stage.dice.OneIn(3))
            EndSubject();
        else if (stage.dice.OneIn(2))
            m_subject->meddle(stage);
        else if (stage.dice.OneIn(6))
            Strike();
        --m_depth;
        return answer;
    }

    void Strike()
    {
        Stage& stage = *m_stage;
        HostWindow& host = *stage.host;
        // Five in nine end the subject at once; the rest only move, redraw or shift focus and
        // capture.
        if (stage.dice.Between(1, 9) <= 5)  // Most strikes end the subject.
            return EndSubject();
        stage.OneOf(
            [&] {
                host.MoveWindow(CRect(CPoint(200, 200), stage.dice.Size({500, 360})));
            },
            [&] { host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); },
            [&] { host.SetFocus(); }, [&] { ::ReleaseCapture(); });
    }

    /// Deletes the subject, alone or with its window.
    void EndSubject()
    {
        Stage& stage = *m_stage;
        HostWindow& host = *stage.host;
        CWnd* control = host.GetControl(SubjectId);
        stage.OneOf(
            [&] {
                control ? (void)host.RemoveControl(SubjectId, TRUE)
                        : (void)host.RemoveWidget(SubjectId, TRUE);
            },
            [&] {
                // With FALSE the host hands the object back and it is deleted here; deleting null,
                // if nothing was found, does no harm.
                control ? delete host.RemoveControl(SubjectId, FALSE)
                        : delete host.RemoveWidget(SubjectId, FALSE);
            },
            [&] { control ? (void)control->DestroyWindow() : host.RemoveAllWidgets(); },
            [&] { host.DestroyWindow(); }, [&] { stage.host.reset(); });
    }

    TestSkin m_empty, m_colors, m_pictures, m_otherPictures;
    // m_subject points into this vector, so it must not grow after the constructor.
    std::vector<Subject> m_subjects;
    const Subject* m_subject = nullptr;
    std::optional<Stage> m_stage;
    bool m_calm = false;
    int m_depth = 0;
};

}  // namespace

std::unique_ptr<Scene> MakeHostileScene()
{
    return std::make_unique<HostileScene>();
}

}  // namespace Tarn::Testing
