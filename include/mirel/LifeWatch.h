#pragma once

namespace Tarn::Mirel {

class LifeWatch;

/// The base of every object that a host's handler may end while the object is calling it.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

protected:
    Watchable() = default;
    inline ~Watchable();

    /// Turns every present watch on this object false. Watches made afterwards start true.
    inline void EndWatches();

private:
    friend class LifeWatch;

    mutable LifeWatch* m_latestWatch = nullptr;
};

/// Tells whether an object came through a call into the host:
///
///     const LifeWatch self(*this);
///     SendCommand(WidgetCmdClick);
///     if (!self)
///         return;
///
/// The watch turns false when the object is deleted; also when a widget is removed from its window or
/// destroyed, and when the window of a skinned window or control is destroyed. It allocates nothing.
class LifeWatch {
public:
    explicit LifeWatch(const Watchable& object) : m_object(&object), m_earlier(object.m_latestWatch)
    {
        Enlist();
    }

    ~LifeWatch()
    {
        if (!m_object)
            return;
        LifeWatch** link = &m_object->m_latestWatch;
        while (*link != this)
            link = &(*link)->m_earlier;
        *link = m_earlier;
    }

    LifeWatch(const LifeWatch&) = delete;
    LifeWatch& operator=(const LifeWatch&) = delete;

    explicit operator bool() const { return !m_ended; }

    /// Whether the object may still be touched: true also for one that was ended but not deleted.
    bool Exists() const { return m_object != nullptr; }

private:
    friend class Watchable;

// The destructor takes this address out of the object again, which the compiler cannot see.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    void Enlist()
    {
        m_object->m_latestWatch = this;
    }
#pragma GCC diagnostic pop

    // Mutable, because a watch is declared const and still learns of its object's end.
    mutable const Watchable* m_object;
    mutable LifeWatch* m_earlier;
    mutable bool m_ended = false;
};

inline Watchable::~Watchable()
{
    EndWatches();
    for (LifeWatch* watch = m_latestWatch; watch; watch = watch->m_earlier)
        watch->m_object = nullptr;
}

inline void Watchable::EndWatches()
{
    for (LifeWatch* watch = m_latestWatch; watch; watch = watch->m_earlier)
        watch->m_ended = true;
}

}  // namespace Tarn::Mirel
