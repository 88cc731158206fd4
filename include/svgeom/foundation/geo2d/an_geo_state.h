#pragma once
/// The global state of the 2D geometry library. The engine's debug channel passes its dump lock on
/// here, so that code of this library can tell whether debug dumps are held back.

namespace svgeom {

class AnGeoState
{
public:
    /// Set while debug dumps are held back.
    void SetDumpLocked(bool lock) { m_bDumpLocked = lock; }
    bool IsDumpLocked() const { return m_bDumpLocked; }

private:
    bool m_bDumpLocked = false;
};

/// The one state of the 2D geometry library.
extern AnGeoState theStateAnGeo;

} // namespace svgeom
