// The edits of a surface of revolution as a whole: cutting at a connector, copies, reversing the
// sides, the reset and the modification bookkeeping, and the type change.

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <algorithm>
#include <vector>

namespace svgeom {

namespace {

/// Appends a copy of every line of `source` to the empty `target`, with its kind, ends and
/// curvature; a closing line closes the copy.
void ReplicateProfile(const MLineStrip& source, MLineStrip& target)
{
    const bool closed = source.IsClosed();
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        const bool first = pos == source.GetHeadPosition();
        const CMLine* line = source.GetNext(pos);
        const bool closing = closed && !pos;
        const ELineCreate create = first ? eLineCreateBothEnds : (closing ? eLineCreateNoEnds : eLineCreateEnd);
        std::unique_ptr<CMLine> copy = line->Create(create);
        if (first && line->GetP()) {
            copy->GetP()->Set(line->GetP()->X(), line->GetP()->Y());
        }
        if (!closing && line->GetQ()) {
            copy->GetQ()->Set(line->GetQ()->X(), line->GetQ()->Y());
        }
        if (auto* arc = dynamic_cast<CMArc*>(copy.get())) {
            arc->SetCurv(line->GetCurvature(), /*check=*/false);
        }
        if (target.AddLine(copy.get())) {
            copy.release();
        }
    }
    if (source.IsEmpty() && source.GetFirstPoint()) {
        target.AddPoint(*source.GetFirstPoint(), MLineStrip::eKindLine);
    }
}

} // namespace

bool CSectSOR::Cut(CApex2D* at, CSectSOR*& out)
{
    const bool closed = m_strip.IsClosed();
    CSectSOR* piece = closed ? nullptr : new CSectSOR;
    const int result = m_strip.Cut(at, closed ? m_strip : piece->m_strip);
    if (result == SORStrip::kCutFailed) {
        delete piece;
        return false;
    }
    Elemt::SetModifiedFlag(false);
    if (result != SORStrip::kCutMadePiece) {
        delete piece;
        return true;
    }
    piece->Elemt::SetModifiedFlag(false);
    piece->Copy(this, /*clone=*/false);
    piece->SceneItem::SetName(GetNameString() + kCutSuffix);
    out = piece;
    return true;
}

bool CSectSOR::ExecuteCommand(MMC* record)
{
    if (!record || record->m_eCommand != eMmcCommandCut) {
        return true;
    }
    auto* point = dynamic_cast<C2DPoint*>(record->GetElement());
    auto* at = point ? dynamic_cast<CApex2D*>(StackSOR::GetStack(point)) : nullptr;
    CSectSOR* piece = nullptr;
    if (!at || !Cut(at, piece)) {
        return false;
    }
    record->m_nArg = reinterpret_cast<LONG_PTR>(static_cast<Section*>(piece));
    return true;
}

CSectSOR::StripAttributes::~StripAttributes()
{
    if (texture) {
        texture->Release();
    }
}

void CSectSOR::SaveStripAttributes(StripAttributes& saved) const
{
    for (const CApex2D* connector : ConnectorsInOrder(m_strip)) {
        saved.creases.push_back(connector->IsCrease());
    }
    if (!m_strip.IsEmpty()) {
        saved.texture = m_strip.GetHead()->GetTexture(/*create=*/false);
        if (saved.texture) {
            saved.texture->AddRef();
        }
    }
}

void CSectSOR::RestoreStripAttributes(const StripAttributes& saved, EConnectorOrder order)
{
    const int count = static_cast<int>(saved.creases.size());
    const std::vector<CApex2D*> connectors = ConnectorsInOrder(m_strip);
    for (int i = 0; i < count; ++i) {
        const int target = order == EConnectorOrder::Reversed         ? count - 1 - i
                           : order == EConnectorOrder::OneAddedAtHead ? i + 1
                                                                      : i;
        // Past the end the last connector answers, as an index read of the strip would.
        CApex2D* connector = connectors.empty()
                                 ? nullptr
                                 : connectors[std::min(static_cast<std::size_t>(target), connectors.size() - 1)];
        if (connector) {
            connector->SetCrease(saved.creases[static_cast<std::size_t>(i)]);
        }
    }
    if (saved.texture) {
        for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
            m_strip.GetNext(pos)->AttachTexture(saved.texture);
        }
    }
}

Section* CSectSOR::Replicate(QC* /*record*/)
{
    auto* copy = new CSectSOR;
    ReplicateProfile(GetMLineStrip(), copy->GetMLineStrip());
    copy->Elemt::SetModifiedFlag(false);
    copy->Copy(this, /*clone=*/true);
    // The replica keeps the creases, the band texture and the angular range of this strip.
    StripAttributes saved;
    SaveStripAttributes(saved);
    copy->Init(/*force=*/true);
    copy->RestoreStripAttributes(saved, EConnectorOrder::Same);
    RangeS1 range;
    GetRange(range);
    copy->m_strip.SetRange(range.GetA(), range.GetB());
    copy->Section::InitEx(/*build=*/false);
    return copy;
}

void CSectSOR::SwapSides()
{
    StripAttributes saved;
    SaveStripAttributes(saved);
    GetMLineStrip().Reverse(/*turnElements=*/true);
    Reset();
    Init(/*force=*/true);
    RestoreStripAttributes(saved, EConnectorOrder::Reversed);
    // Every line runs the other way now: all of them are sampled again.
    GetMLineStrip().SetModifiedFlag(true);
    Update();
}

void CSectSOR::Reset()
{
    m_strip.Reset();
    m_bInitDone = false;
}

void CSectSOR::Reset(MMC* record)
{
    const bool keep = record && record->m_eValidLevel == eValidLevelNone && record->m_eAttrSet == eAttrSetTexture;
    if (!keep) {
        m_strip.Reset(record);
        m_posCapEnd.fill(nullptr);
        // The mesh deletes the triangles and vertices that it made, once.
        if (Mesh* mesh = GetMeshPtr(); mesh && IsOwnMesh()) {
            mesh->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
        }
    }
    if (!record || record->m_eValidLevel != eValidLevelMove) {
        for (TextureBase* texture : m_pCapTexture) {
            if (texture) {
                texture->Reset();
            }
        }
    }
}

bool CSectSOR::UpdateModifiedPersist()
{
    if (Section2D::UpdateModifiedPersist()) {
        return true;
    }
    if (m_strip.IsModifiedPersist()) {
        SetModifiedPersist(true);
        return true;
    }
    return false;
}

Section* CSectSOR::SetType(ESectType kind, bool flag, DictionarySV* params)
{
    if (kind != eSectTypeGeomEx) {
        return Section2D::SetType(kind, flag, params);
    }
    if (m_strip.IsConnector()) {
        return nullptr;
    }
    return ConvertThroughExtension(/*copy=*/nullptr);
}

} // namespace svgeom
