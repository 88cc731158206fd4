#pragma once
/// `AxiSection`: a handle on the axial side of a lofted section — its bundle, its profile strip,
/// the axial position of its current cross-section and the cross-section there — for callers that
/// do not know the section's class. It holds only a pointer; every operation forwards to the
/// section and answers a neutral value without one.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/sections/section.h"

namespace svgeom {

class Box;
class C3DSection;
class CBundle;
class CPrElem;
class MLineStrip;
class PrLineStrip;

class AxiSection
{
public:
    AxiSection() = default;
    AxiSection(const AxiSection&) = default;
    AxiSection& operator=(const AxiSection&) = default;
    virtual ~AxiSection() = default;

    /// Keeps s when it is a lofted section; clears the view otherwise.
    void SetSection(Section* s);
    C3DSection* GetSection() const { return m_pSection; }
    CBundle* GetBundle();
    PrLineStrip* GetGeometry();
    double GetCrossPosn() const;
    void SetCrossPosn(double z);
    /// The profile strip's cross-section at the current position.
    bool GetCrossection(MLineStrip& s) const;
    /// A fresh cross-section at the current position, with the section current for the call.
    void CreateCrossection(MLineStrip& s);
    void GetDimensions(Box& box) const;
    int GetStateFlag(EFlagState f) const;
    void SetStateFlag(EFlagState f, int v);
    HRESULT QueryInterface(REFIID iid, void** out);
    void SetGlobalCurrent(bool bCurrent, bool bPush);
    /// Refreshes the swept elements of a profile line or point.
    void UpdateLnElemAttrib(CPrElem* e);

private:
    C3DSection* m_pSection = nullptr;
};

} // namespace svgeom
