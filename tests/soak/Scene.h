#pragma once

#include "soak/Dice.h"

#include <memory>
#include <string>

namespace Tarn::Testing {

/// What the random user is let loose on, round after round.
class Scene {
public:
    virtual ~Scene() = default;

    /// How many rounds it takes to have seen everything once.
    virtual std::size_t VariantCount() const = 0;
    /// Opens the windows of one round, and says what it shows.
    virtual std::string Open(std::size_t variant, Dice& dice) = 0;
    /// Before each event: puts back what the last one closed.
    virtual void Tend() = 0;
    virtual void Close() = 0;
    /// A small part of what it shows, on the screen, that blind aim would seldom hit. Empty if there is none.
    virtual CRect Target() { return {}; }
};

/// The gallery, a page in each round.
std::unique_ptr<Scene> MakeGalleryScene();

/// One widget or control in each round, without an application object, in a host whose handlers do their
/// worst.
std::unique_ptr<Scene> MakeHostileScene();

}  // namespace Tarn::Testing
