/*
 * Keeps the life cycle, flags, checks and state transfer of a mesh vertex: a position with m_wRank
 * normals and an optional extension layer. m_pNormals refers either to the own slot m_normal or to
 * an owned array, so resetting and destroying go through FreeNormalArray, which tells the two
 * apart. The layer is owned as well and is deleted with the vertex. AddRef and Release count
 * shared vertices, whereas Release leaves array members alone.
 */
#include "svgeom/meshelem/vertex/vertex.h"

#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/base/tw_bit_array.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/meshelem/element_watch.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"

#include <cmath>
#include <utility>

namespace svgeom {

namespace {

/// The schema of the vertex record: versionable, number 19.
constexpr UINT kVertexSchema = CRuntimeClass::kVersionableSchema | 19;
/// The layer type answered by a vertex without a layer.
constexpr unsigned char kNoLayerType = 255;

} // namespace

SVGEOM_IMPLEMENT_SERIAL(Vertex, CObject, kVertexSchema)

Vertex::Vertex(int rank)
{
    SetRank(rank, false);
}

Vertex::Vertex(double x, double y, double z, double nx, double ny, double nz) : m_coord(x, y, z)
{
    SetNormal(0, SMat(nx, ny, nz));
}

Vertex::Vertex(const SMat& p, const SMat& n) : m_coord(p)
{
    SetNormal(0, n);
}

Vertex::Vertex(const Lineal& line) : m_coord(line.GetOrigin())
{
    SetNormal(0, line.GetDirection());
}

Vertex::Vertex(std::uint16_t count, int) : m_wRefCount(count) {}

Vertex::Vertex(const Vertex& v) : CObject(v), m_coord(v.m_coord), m_btFlags(v.m_btFlags)
{
    CopyNormals(v);
}

Vertex::~Vertex()
{
    ElementWatches::NoteDestroyed(this);
    ClearExLayer();
    FreeNormalArray();
}

void Vertex::Construct()
{
    ClearExLayer();
    FreeNormalArray();
    // FreeNormalArray does not touch the pointer when it refers to the own slot, so it is cleared
    // here for that case.
    m_pNormals = nullptr;
    m_normal = Normal();
    m_btFlags = 0;
    m_coord.Initze();
    m_param = C2DPoint();
    m_wRank = 0;
    m_wRefCount = 1;
}

void Vertex::Construct(const SMat& p, const SMat& n)
{
    Construct();
    m_coord = p;
    SetNormal(0, n);
}

Vertex* Vertex::Create(VertexFormat* f)
{
    return VertexAdaptor::Create(f);
}

// The count stops at kArrayMember - 1, so counting up never produces the value kArrayMember
// itself.
void Vertex::AddRef()
{
    if (m_wRefCount < kArrayMember - 1) {
        ++m_wRefCount;
    }
}

void Vertex::Release()
{
    if (IsArrayMember()) {
        return;
    }
    if (m_wRefCount <= 1) {
        delete this;
        return;
    }
    --m_wRefCount;
}

bool Vertex::GetFlag(EFlag flag) const
{
    return TWBitArray::GetFlagByte(m_btFlags, flag);
}

void Vertex::SetFlag(EFlag flag, bool value)
{
    TWBitArray::SetFlagByte(m_btFlags, flag, value);
}

bool Vertex::SetFlagModified(EFlag flag, bool value)
{
    SetFlag(flag, value);
    return false;
}

Vertex::EFlag Vertex::ByteToFlag(unsigned char b)
{
    return b <= eFlagAxialSingular ? static_cast<EFlag>(b) : eFlagCrossSingular;
}

bool Vertex::IsValid() const
{
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(m_coord[i]) <= kMaxCoordinate)) {
            return false;
        }
    }
    for (int i = 0; i < m_wRank; ++i) {
        if (!m_pNormals[i].IsValid()) {
            return false;
        }
    }
    if (m_wRank > kMaxRank) {
        return false;
    }
    // A singular vertex needs at least two normals, and one that is both axial and cross singular
    // needs four; other vertices may have none.
    const bool axial = IsAxiSingular();
    const bool cross = IsCrossSingular();
    if (axial && cross) {
        return m_wRank >= 4;
    }
    return (axial || cross) ? m_wRank >= 2 : true;
}

void Vertex::Reset(EValidLevel level)
{
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i].Reset();
    }
    // The rank drops to 0 but the storage stays, so normals added later can reuse it.
    if (level < eValidLevelMove) {
        m_wRank = 0;
    }
}

float Vertex::GetDataFloat(bool viaData) const
{
    if (!viaData) {
        return m_param.GetDataFloat();
    }
    const auto* value = reinterpret_cast<const float*>(GetData());
    return value ? *value : 0.0F;
}

void Vertex::ConnectTwin()
{
    if (Vertex* twin = GetTwin()) {
        twin->SetData(reinterpret_cast<DWORD_PTR>(this));
    }
}

// Stores the pointer and nothing more: the former layer is not deleted and the new one is not told
// its owner. AdoptLayer relies on this to take a layer off its carrier without destroying it.
void Vertex::AttachExLayer(VertexEx* layer)
{
    m_pExLayer = layer;
}

void Vertex::ClearExLayer()
{
    // The member is already null when the layer's destructor runs, so the vertex no longer refers
    // to a layer that is being destroyed.
    delete std::exchange(m_pExLayer, nullptr);
}

unsigned char Vertex::GetType() const
{
    return m_pExLayer ? m_pExLayer->GetType() : kNoLayerType;
}

bool Vertex::IsValidLink() const
{
    return !m_pExLayer || m_pExLayer->GetOwner() == this;
}

short Vertex::GetMemberOffset(int k)
{
    static const Vertex probe;
    const auto* base = reinterpret_cast<const char*>(&probe);
    const void* member = nullptr;
    switch (k) {
    case 0:
        member = &probe.m_coord;
        break;
    case 1:
        member = &probe.m_wRank;
        break;
    case 2:
        member = &probe.m_pNormals;
        break;
    case 3:
        member = probe.m_param.GetCoordParam(0);
        break;
    default:
        return -1;
    }
    return static_cast<short>(static_cast<const char*>(member) - base);
}

unsigned long Vertex::PushState(unsigned char, double* out) const
{
    // Three doubles for the position and three for each normal: rank 2 gives 9, with the normals
    // starting at out + 3 and out + 6. A null out just asks for this size.
    const unsigned long count = 3UL * (m_wRank + 1UL);
    if (out) {
        m_coord.GetDataCopy(out);
        for (int i = 0; i < m_wRank; ++i) {
            m_pNormals[i].CopyTo(out + 3 * (i + 1));
        }
    }
    return count;
}

// The rank is not part of the state, so the vertex must have the same rank as at PushState;
// otherwise the normals are read from a block of another length.
unsigned long Vertex::PopState(unsigned char, const double* in)
{
    if (!in) {
        return 0;
    }
    m_coord.Set(in);
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i].Set(in + 3 * (i + 1));
    }
    return 3UL * (m_wRank + 1UL);
}

} // namespace svgeom
