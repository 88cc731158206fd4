#pragma once
/// The modification and command record: what changed, how much derived state it invalidates and
/// where, or which command to run. The code that reports a change builds one on its stack, fills
/// it and passes it down the scene (`OnModified`, `Init`, `Reset`, `Update`, `ExecuteCommand`) and
/// out to notification clients; receivers never keep it. Pointers in it are not owned. Other
/// modules of the suite build and read these records too, so every field keeps its meaning even
/// where this library only carries it. A null record is accepted everywhere and carries no details:
/// sections ignore it (`OnModified` and `Reset` do nothing with it), and meshes only mark
/// themselves modified.

#include "cell_set.h"
#include "mmc_codes.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class Mesh;
class QC;

class MMC : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(MMC)

public:
    static constexpr std::int32_t kAux3Default = 6;
    static constexpr std::int32_t kAux4Default = 1;

    /// A record with every default: a general change, valid, of nothing in particular.
    MMC();
    /// A record built from an inter-module command record, which becomes its source.
    explicit MMC(QC& command);
    MMC(EAttributeSet attrSet, EValidLevel validLevel, EModelElem modelElem);
    MMC(const MMC&) = delete;
    MMC& operator=(const MMC&) = delete;
    ~MMC() override = default;

    /// Every field to its default (`Reset`, then the aspect, the argument, the side word and the
    /// embedded range, point and cell set).
    void Construct();
    /// The defaults again, except the aspect, the argument word, the side word, the cell range,
    /// the point and the cell set.
    void Reset();
    /// Clears what says what happened and where; keeps the kind words, the mesh, the scope, the
    /// scale, the aspect and the clear-modified flag as well as what `Reset` keeps.
    void ResetMin();
    /// Takes what says what happened and where from `other` (nothing for null). The second kind
    /// word, the mesh, the aspect, the argument, the cell range, the side word, the clear-modified
    /// flag, the scale, the point and the cell set stay, so that a command's result is never copied.
    void Copy(const MMC* other);

    /// False only for a record that carries nothing: a general change of validity level 0 with no
    /// element, source or object, no element kind and the default scope.
    bool IsValid() const;
    /// True when each of the record's flags holds a proper boolean value.
    bool IsValidMemoryObject() const;

    /// The element that a receiver works on: `m_pElem`, or, when that is empty, `m_pObject`, in
    /// which a host may name the element instead (an `Elemt*`: the element of a cut, a changed
    /// profile line). Null when neither is given.
    Elemt* GetElement() const;
    /// Whether the record names `part`, a profile point, a profile element or a free cell (cap):
    /// hosts put it in the command word, whose values 13, 14 and 10 mean the same parts, or, with
    /// the command word left at `eMmcCommandNone`, in `m_eModelElem`. A command word that names
    /// something else wins over the model element.
    bool NamesPart(EModelElem part) const;

    EAttributeSet m_eAttrSet;
    EValidLevel m_eValidLevel;
    Elemt* m_pElem;          ///< the profile or axial element concerned; the key of its cell strip
    void* m_pSource;         ///< the command record it was built from; the profile of a command 3
    void* m_pObject;         ///< the removed section, changed vertex or normal, cut element, changed profile line
    double m_dValue;         ///< a position along the axial base
    std::int32_t m_nFirst;   ///< the first cell of a cell range
    EElemKind m_eElemKind;   ///< the kind of the element concerned
    EElemKind m_eElemKind2;  ///< a second kind word; notices of the model's structure carry 6
    Mesh* m_pMesh;           ///< a mesh to attach to cells
    EAspect m_eAspect;       ///< the aspect of the mesh update that receivers run
    std::int32_t m_nScope;   ///< `EMmcScope`: where a lofted section searches its modified cell range
    EModelElem m_eModelElem; ///< the part of the model concerned
    std::int32_t m_nAux1;    ///< carried for other modules
    bool m_bKeepInvalid;     ///< a lofted section keeps invalid geometry that an update leaves
    bool m_bAux2;            ///< carried for other modules
    bool m_bResetRange;      ///< the cell matrix's range is searched again after a range search
    LONG_PTR m_nArg;         ///< argument or result: the section a cut made, an index, a texture, a movement
    EMmcCommand m_eCommand;  ///< the command word
    RangeR1 m_cellRange;     ///< cell positions; its bounds truncated are cell indices
    std::uint32_t m_nSides;  ///< which sides changed: `kMmcSideFirst`, `kMmcSideOpposite`
    bool m_bClearModified;   ///< after a free-cell update the section's modified flag is cleared
    double m_dScale;         ///< the model's largest dimension, or a section's largest simplex
    std::int32_t m_nAux3;    ///< carried for other modules
    C2DPoint m_point;        ///< carried for other modules
    std::int32_t m_nAux4;    ///< carried for other modules
    std::int32_t m_nCode;    ///< a notification code (`EMmcNotifyCode`), or `kMmcCellRangeMarker`
    std::int32_t m_nLast;    ///< the last cell of a cell range, inclusive
    std::int32_t m_nAux5;    ///< carried for other modules
    std::int16_t m_nPass;    ///< 1 after a load or merge; 0 and 1 for the two passes of a cell reset
    CellSet m_cellSet;       ///< the cells that a cell matrix collects for `eAttrSetCellSet`
    std::int32_t m_nAux6;    ///< carried for other modules
};

} // namespace svgeom
