#pragma once
/// `GridViewPortSections`, a grid over the viewport in the (x, y) plane of an eye frame whose
/// cells list the sections that their bounding circle (the bounding sphere seen along the eye's
/// z axis) reaches. With it a host tells whether a point is hidden by another section and which
/// sections lie under a point or a rectangle without testing every section of a model.
///
/// The host sets the extent and cell size (`GridElem::Init`) and the eye frame, compiles the
/// sections and queries. The cells hold plain section pointers: a section is removed before it
/// is destroyed or its bounding sphere changes, and every section is compiled again after a change
/// of eye frame. A greater eye z is nearer the eye.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/geo2d/grid_elem.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

class BoundingObjectSet;
class Section;

class GridViewPortSections : public GridElem
{
public:
    /// The eye frames that `UpdateEyeFrame` takes as the same.
    static constexpr double kEyeFrameTol = 1e-5;
    /// The margin of the range tests of points and rectangles.
    static constexpr double kRangeMargin = 0.001;
    /// The cell list that holds the sections.
    static constexpr int kSectionList = 0;

    GridViewPortSections() = default;

    /// Takes `frame` as the eye frame unless it is the same within `kEyeFrameTol`; true when it
    /// was replaced. The cells are left as they are.
    bool UpdateEyeFrame(const MFrame& frame);
    const MFrame& GetEyeFrame() const { return m_frameEye; }

    /// Enters the section into every cell whose corner circle meets its bounding circle; nothing
    /// for a null section, one without bounding sphere, one wholly outside the range, or a grid
    /// without cells.
    void CompileSection(Section* section);
    /// Removes the section from every cell of its present bounding square.
    void RemoveSection(Section* section);

    /// Whether `section` leaves the point (eye coordinates) visible: a hidden section hides
    /// nothing, a point nearer the eye than the section's centre is seen, and otherwise the point
    /// is hidden when it lies in the section's outline (its preferred capsule, or its bounding
    /// circle) scaled by `scale`. False for a section without bounding sphere.
    bool IsVisiblePoint(const SMat& point, Section* section, double scale);
    /// Whether no other section of the cell of a point of `section` (global coordinates) hides
    /// it; false for a point outside the grid's range.
    bool IsVisibleSectionPoint(const SMat& point, Section* section, double scale);
    /// Appends the sections whose silhouette meets a rectangle of the grid plane.
    void ListSectionsUnder(const RangeR12D& rect, TWPtrListBase2<Section>& out);
    /// Appends the sections whose outline covers the point (x, y) of the grid plane; with
    /// `nearestOnly` `out` ends with the one among them whose embedded sphere holds the point
    /// and lies nearest the eye (the later one at equal depth), or as it was when there is none.
    void ListSectionsUnder(const double* point, bool nearestOnly, TWPtrListBase2<Section>& out);
    /// The centre of the section's preferred bounding shape (`oriented`) or of its embedded
    /// sphere, in global coordinates or with `local` in the eye frame's; `out` unchanged for a
    /// section that has neither.
    void GetCenter(Section* section, bool oriented, bool local, SMat& out);

private:
    /// The section's bounding-object set; null for a null section.
    static BoundingObjectSet* SetOf(Section* section);
    /// The section's bounding sphere with its centre in eye coordinates; false without one.
    bool GetEyeSphere(Section* section, SMat& centre, double& radius);
    /// The cell indices of the square [c − r, c + r] along `axis`; false when it misses the range.
    bool GetIndexSpan(int axis, double centre, double radius, int& first, int& last) const;
    bool IsHiddenByOutline(const SMat& point, Section* section, const SMat& centre, double radius, double scale);
    /// Keeps `section` as the nearest so far when its embedded circle holds the point and it lies
    /// no deeper than the one kept; false when the section has no bounding-object set.
    bool KeepNearest(const SMat& point, Section* section, double& depth, bool& taken, TWPtrListBase2<Section>& out);

    MFrame m_frameEye;
};

} // namespace svgeom
