#pragma once
/// A named stream of the debug channel: its model, which is written as one dump file, and the
/// map from the callers' object keys to the sections dumped for them.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/model/top_level_watcher.h"

#include <cstdint>
#include <unordered_map>

namespace svgeom {

class Model;
class Section;

/// An object key as callers give it: any pointer-sized identity; 0 is none.
using DumpKey = std::uintptr_t;

/// The stream watches its model, so that a key never outlives the section it stands for: every
/// way by which a section leaves the model's top level drops the keys of that section.
class StreamDbg : public CObject, public TopLevelWatcher
{
    SVGEOM_DECLARE_DYNAMIC(StreamDbg)

public:
    /// What a key stands for: the section dumped for it and the serial number saved as its hash.
    struct KeyEntry
    {
        Section* section = nullptr;
        DWORD serial = 0;
    };

    StreamDbg() = default;
    explicit StreamDbg(const CString& name) : m_strName(name) {}
    StreamDbg(const StreamDbg&) = delete;
    StreamDbg& operator=(const StreamDbg&) = delete;
    /// Stops watching the model.
    ~StreamDbg() override;

    const CString& GetName() const { return m_strName; }
    /// The stream's model; the record does not delete it.
    Model* GetModel() const { return m_pModel; }
    /// Watches `model` (null for none) in place of the present one, whose keys are dropped.
    void SetModel(Model* model);

    /// The section of `key`, or null.
    Section* FindSection(DumpKey key) const;
    /// The serial number of `key`, a new one when the key is not mapped yet.
    DWORD GetSerial(DumpKey key);
    /// Maps `key` to `section`, a section listed at the top of the stream's model, keeping the
    /// key's serial number.
    void MapKey(DumpKey key, Section* section, DWORD serial);
    std::size_t GetKeyCount() const { return m_keys.size(); }

    /// Drops every key that stands for `section`, which has left the stream's model.
    void OnTopLevelLeft(const Section* section) override;

private:
    void UnmapKey(DumpKey key);

    CString m_strName;
    Model* m_pModel = nullptr;
    std::unordered_map<DumpKey, KeyEntry> m_keys;
    /// The keys of each mapped section, so that a section that leaves costs only its own keys.
    std::unordered_multimap<const Section*, DumpKey> m_sectionKeys;
    DWORD m_dwLastSerial = 0;
};

} // namespace svgeom
