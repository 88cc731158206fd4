#pragma once
/// `RM`, the render-mode record that the display module and the library share while sections are
/// drawn, exported and merged: where a traversal stands in a section's symmetry expansion, the
/// numbered switches of a pass, and mode words that the display module keeps here. Every step
/// that changes the traversal fields saves the record with `Push` and restores it with `Pop`.

#include "svgeom/core/state/state_stack.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/model/base_model.h"

#include <cstdint>
#include <string>

namespace svgeom {

class SVScale;

/// The numbered boolean parameters of a pass.
enum EBoolParam : std::int32_t
{
    eBoolParam1 = 1,
    eBoolParam2 = 2,
    eBoolParamIncludeChildren = 3,
    eBoolParamChildrenOnly = 4,
    eBoolParamMergeGlobal = 5,
    eBoolParam6 = 6,
    eBoolParam7 = 7,
    eBoolParam8 = 8,
    eBoolParamSurface1 = 9,
    eBoolParamSurface4 = 10,
    eBoolParamSurface2 = 11,
    eBoolParamSurface8 = 12,
    eBoolParam13 = 13,
    eBoolParam14 = 14,
    eBoolParam15 = 15,
    eBoolParam16 = 16,
    eBoolParam17 = 17,
    eBoolParamFlag80 = 18,
    eBoolParamFlag100 = 19,
    eBoolParamFlag200 = 20,
    eBoolParam21 = 21,
    eBoolParam22 = 22,
    eBoolParam23 = 23,
};

/// The editing mode of the display module.
enum EModsMode : std::int32_t
{
    eModsModeNone = 0,
    eModsModeDepth = 1,
    eModsModeScale = 2,
    eModsModeExtract = 3,
    eModsModeSelectionZoom = 4,
    eModsModeMeasure = 5,
    eModsModeSelect = 6,
    eModsModeDrawCurve = 7,
    eModsModeCut = 8,
    eModsModeModify = 9,
    eModsModeView = 10,
};

enum ERenderAction : std::int32_t
{
    eRenderActionPlain = 1,
    /// Sections bracket their export with the target's transform calls.
    eRenderActionTransform = 2,
};

/// The display module's render mode; the library only stores it.
enum ERenderMode : std::int32_t
{
    eRenderModeDefault = 0,
};

class RM
{
public:
    /// Symmetry level outside any expansion.
    static constexpr std::int32_t kNoSymmLevel = -1;
    /// Tolerance of `m_dParam` in `operator==`.
    static constexpr double kParamTolerance = 1e-10;
    static constexpr std::uint32_t kDefaultFlags = 0x100;

    /// Every field at its `Reset` value.
    RM() { Reset(); }
    /// The fields that `Copy` skips start at their `Reset` values.
    RM(const RM& other)
    {
        Reset();
        Copy(&other);
    }
    RM& operator=(const RM& other)
    {
        Copy(&other);
        return *this;
    }
    virtual ~RM() = default;

    // The state stack.
    /// Restores the last saved copy; nothing when none is saved.
    virtual void Pop() { m_stack.Pop(); }
    /// Drops the last saved copy; answers whether it differed from the record.
    virtual bool Discard() { return m_stack.Discard(); }
    /// Saves a copy of the record.
    virtual void Push() { m_stack.Push(*this); }
    virtual int GetStackCount() { return m_stack.GetStackCount(); }
    virtual int GetStackSize() { return m_stack.GetStackSize(); }
    /// A negative size takes the initial size.
    virtual void AttachStack(int size) { m_stack.AttachStack(this, size); }
    /// Pops only when the last saved copy differs from the record; true when it popped.
    virtual bool PopDifferent() { return m_stack.PopDifferent(); }
    virtual void SetInitialStackSize(std::int16_t size) { m_stack.SetInitialStackSize(size); }
    /// The copy `index` places below the top (0 = the last saved), or null.
    RM* GetState(int index) const { return m_stack.GetState(index); }
    void ResetStack() { m_stack.ResetStack(); }

    /// Every field to its initial value; the range and the stack stay.
    void Reset();
    /// Takes the fields that travel with the record from `other`; null does nothing.
    void Copy(const RM* other);
    /// The fields that identify a drawing state match, `m_dParam` within `kParamTolerance`.
    bool operator==(const RM& other) const;

    /// False for any parameter outside 1 to 23.
    bool GetBoolParam(EBoolParam param) const;
    /// Stores `value` and answers the previous one; parameters 18 to 20 (flag bits) and unknown
    /// ones store nothing and answer false.
    bool SetBoolParam(EBoolParam param, bool value);
    /// Bit number `bit` of the flag word.
    bool GetFlag(int bit) const;
    /// Sets bit number `bit` of the flag word; answers its previous value.
    bool SetFlag(int bit, bool value);
    /// The four surface bits from bits 0x1, 0x2, 0x4 and 0x8 of `mask`.
    void SetSurfaceType(unsigned mask);
    void DisableSceneRendering() { m_bSceneRenderingDisabled = true; }
    ERenderMode GetCurrentRenderMode() const { return static_cast<ERenderMode>(m_eRenderMode); }
    ERenderAction GetRenderAction() const;
    bool IsSnap2DSelectionToPoints() const;
    /// Whether the enclosing traversal step was in a symmetric copy; false with nothing saved.
    bool IsParentsSecondarySlice() const;

    /// The name of an editing mode; empty for 0 and unknown values.
    static std::string EModsModeToString(int mode);
    static EModsMode IntToModsMode(int value);
    static EEditorState IntToRenderModel(int value);

    std::int32_t m_nSymmLevel;
    bool m_bSecondarySlice;
    std::int32_t m_nSliceIndex;
    /// False while the current frame is mirrored.
    bool m_bOrientation;
    std::int32_t m_nBoolParam1;
    std::int32_t m_nBoolParam2;
    bool m_bIncludeChildren;
    bool m_bChildrenOnly;
    bool m_bMergeGlobal;
    bool m_bBoolParam6;
    double m_dParam;
    std::int32_t m_nMode1;
    std::int32_t m_nMode2;
    std::int32_t m_nMode3;
    std::int32_t m_nMode4;
    std::int32_t m_nMode5;
    bool m_bBoolParam17;
    std::int32_t m_eRenderAction;
    bool m_bBoolParam7;
    bool m_bBoolParam8;
    std::int32_t m_eRenderMode;
    bool m_bSceneRenderingDisabled;
    bool m_bSurface1;
    bool m_bSurface4;
    bool m_bSurface2;
    bool m_bSurface8;
    bool m_bBoolParam13;
    bool m_bBoolParam14;
    bool m_bBoolParam15;
    bool m_bBoolParam16;
    bool m_bBoolParam21;
    bool m_bBoolParam22;
    bool m_bBoolParam23;
    std::uint32_t m_dwFlags;
    std::int32_t m_nWord1;
    std::int32_t m_nWord2;
    std::int32_t m_nWord3;
    Range2D m_range;
    /// The scale of the section being exported; null when it is trivial. Not owned.
    SVScale* m_pScale;
    std::int32_t m_nWord4;
    double m_dParam2;

private:
    /// The storage of a byte-valued parameter; null for the integer and flag parameters.
    bool* ByteParam(EBoolParam param);
    const bool* ByteParam(EBoolParam param) const { return const_cast<RM*>(this)->ByteParam(param); }

    StateStack<RM> m_stack;
};

} // namespace svgeom
