#pragma once
/// An observer of the sections that a model lists at its top level.

namespace svgeom {

class Section;

/// Told whenever a section stops being listed at the top level of the model it watches: removed,
/// replaced, deleted, emptied with the rest or read over by a load. The section may be on its way
/// to destruction, so a watcher uses it for its identity only and calls nothing on it.
class TopLevelWatcher
{
public:
    virtual void OnTopLevelLeft(const Section* section) = 0;

protected:
    TopLevelWatcher() = default;
    TopLevelWatcher(const TopLevelWatcher&) = default;
    TopLevelWatcher& operator=(const TopLevelWatcher&) = default;
    ~TopLevelWatcher() = default;
};

} // namespace svgeom
