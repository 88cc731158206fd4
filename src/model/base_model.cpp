/*
 * Supplies the defaults a model starts from: a unit box as its extent, refused commands and
 * properties, empty serialization, and colours and sizes per editor state. Reference counting goes
 * to the outer object when one is set; otherwise the model deletes itself at zero. Clip volumes
 * and sizes start from `GetDimensions`, so its answer drives them, while `GetSizeGlobAxes` may
 * read the cached box instead.
 */
#include "svgeom/model/base_model.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(BaseModel, CObject)

double BaseModel::m_dMarginRatio2D = 0.65;
double BaseModel::m_dMarginRatio3D = 0.407;
CString BaseModel::m_strw;

namespace {

/// The aspect whose clip volume uses the 3D margin.
constexpr EAspect kAspect3D = static_cast<EAspect>(3);
constexpr int kAxes3D = 3;
constexpr int kAxes2D = 2;
/// Start values of the smallest and largest reach in `GetSizeGlobAxes`.
constexpr double kReachNone = 1e306;
/// Below this share of the spread the smallest reach stands for the size.
constexpr double kReachSpreadShare = 0.25;

// Guards the index into `m_aElemColor`, because the aspect's own value serves as the row number.
bool HasColourRow(EAspect aspect)
{
    return aspect == eAspectVertices || aspect == eAspectAlternate;
}

} // namespace

BaseModel::BaseModel()
{
    m_aElemColor[0][eEditorStateNormal].SetColor(0.0F, 0.0F, 0.0F);
    m_aElemColor[0][eEditorStateSelected].SetColor(1.0F, 0.8F, 0.0F);
    m_aElemColor[0][eEditorStateActive].SetColor(0.0F, 1.0F, 0.2F);
    m_aElemColor[1][eEditorStateNormal].SetColor(0.0F, 0.0F, 0.0F);
    m_aElemColor[1][eEditorStateSelected].SetColor(0.0F, 0.0F, 0.0F);
    m_aElemColor[1][eEditorStateActive].SetColor(0.0F, 1.0F, 0.0F);
    m_aElemSize[eEditorStateNormal] = 1;
    m_aElemSize[eEditorStateSelected] = 1;
    m_aElemSize[eEditorStateActive] = 1;
}

BaseModel::~BaseModel()
{
    m_arrChildren.clear();
}

ULONG BaseModel::AddRef()
{
    // With an outer object set, that object's count governs the lifetime and `m_nRefCount` stays
    // untouched, here and in `Release`.
    if (m_pOuterUnknown) {
        return m_pOuterUnknown->AddRef();
    }
    return ++m_nRefCount;
}

ULONG BaseModel::Release()
{
    if (m_pOuterUnknown) {
        return m_pOuterUnknown->Release();
    }
    // The count is kept in a local because the member no longer exists after `delete this`.
    const ULONG left = --m_nRefCount;
    if (left == 0) {
        delete this;
    }
    return left;
}

void BaseModel::SerializeVirt(CArchive& /*ar*/, PC& /*pc*/) {}

void BaseModel::SerializeVirt(CArchive& /*ar*/, ESchema /*schema*/) {}

bool BaseModel::Execute(QC& /*record*/)
{
    return false;
}

void BaseModel::Init(bool /*flag*/) {}

// Passes the contexts to each non-null child and ignores the child's result; the return value is 1
// in every case.
int BaseModel::Init(HDC dc, HGLRC rc, void* gateway)
{
    for (BaseModel* child : m_arrChildren) {
        if (child) {
            child->Init(dc, rc, gateway);
        }
    }
    return 1;
}

bool BaseModel::GetDimensions(Box& box, bool /*visibleOnly*/)
{
    box.SetAll(0.0, 1.0);
    return true;
}

HRESULT BaseModel::GetProperty(char* /*name*/, IUnknown** /*out*/)
{
    return kNoSuchProperty;
}

HRESULT BaseModel::SetProperty(char* /*name*/, IUnknown* /*value*/)
{
    return kNoSuchProperty;
}

// Builds the clip volume in the caller's box. The aspect picks the margin, while `threeD` only
// decides whether the third range is reset or keeps its inflated extent.
bool BaseModel::GetClipVolumeCore(EAspect aspect, Box& box, bool threeD, bool visibleOnly)
{
    if (!GetDimensions(box, visibleOnly)) {
        return false;
    }
    box.Inflate();
    // Centre and sides are taken before the loop, which overwrites the ranges they come from.
    const SMat centre = box.GetCenter();
    SMat sides;
    box.GetDimensions(sides);
    const double ratio = aspect == kAspect3D ? m_dMarginRatio3D : m_dMarginRatio2D;
    const int axes = threeD ? kAxes3D : kAxes2D;
    for (int k = 0; k < axes; ++k) {
        // The ratio of the whole side gives a half-length, so 0.5 would keep the size: a side of
        // 10 becomes 13 at 0.65 and 8.14 at 0.407.
        const double half = sides[k] * ratio;
        box.GetRange(k).Set(centre[k] - half, centre[k] + half);
    }
    return true;
}

// An aspect without a colour row leaves `colour` as the caller set it.
void BaseModel::GetElemColor(EAspect aspect, EEditorState state, GLColor& colour) const
{
    if (HasColourRow(aspect)) {
        colour = m_aElemColor[aspect][state];
    }
}

void BaseModel::SetElemColor(EAspect aspect, EEditorState state, GLColor colour)
{
    if (HasColourRow(aspect)) {
        m_aElemColor[aspect][state] = colour;
    }
}

// Sizes are kept per state only, so a change made for one aspect holds for all of them.
void BaseModel::SetElemSize(EAspect /*aspect*/, EEditorState state, int size)
{
    m_aElemSize[state] = size;
}

void BaseModel::ReadDimensions(Box& box)
{
    // A modified cache is bypassed: the caller gets a newly computed extent, hidden parts
    // included.
    if (m_boxDims.IsModified()) {
        GetDimensions(box, false);
        return;
    }
    box = m_boxDims;
}

double BaseModel::GetSize()
{
    // The present extent: sections move and change without telling the cached box.
    Box box;
    GetDimensions(box, false);
    return box.GetSize();
}

// Measures how far the box reaches from the origin along each axis and condenses the three reaches
// into one size.
double BaseModel::GetSizeGlobAxes()
{
    Box box;
    ReadDimensions(box);
    double smallest = kReachNone;
    double largest = -1.0;
    for (int k = 0; k < kAxes3D; ++k) {
        const RangeR1& range = box.GetRange(k);
        const double reach = std::max(std::fabs(range.GetMin()), std::fabs(range.GetMax()));
        smallest = std::min(smallest, reach);
        largest = std::max(largest, reach);
    }
    // Reaches 4, 5 and 10 give 4, since 4 exceeds a quarter of the spread of 6. Reaches 1, 2 and
    // 10 give 5.5: 1 is below 2.25, so the mean of the extremes stands in for a very thin box.
    if (smallest > kReachSpreadShare * (largest - smallest)) {
        return smallest;
    }
    return (smallest + largest) * 0.5;
}

} // namespace svgeom
