#include "svgeom/core/state/state_geom.h"

#include "svgeom/core/registry/class_registry.h"

#include <algorithm>
#include <thread>

namespace svgeom {

// `theState` is built with the other load-time globals, in their order (module/globals.cpp).

namespace {

BYTE ReadProcessorCount()
{
    return static_cast<BYTE>(std::thread::hardware_concurrency());
}

} // namespace

StateGeom::StateGeom() : m_btProcessorCount(ReadProcessorCount())
{
    SetInitialStackSize(kInitialStackSize);
}

StateGeom::StateGeom(const StateGeom& other) : StateGeom()
{
    Copy(other);
}

StateGeom& StateGeom::operator=(const StateGeom& other)
{
    Copy(other);
    return *this;
}

StateGeom::~StateGeom() = default;

void StateGeom::Construct()
{
    m_pBase = nullptr;
    m_pBundle = nullptr;
    m_pMorphism = nullptr;
    m_dMaxSimplexSize = 0.0;
    m_dSamplingAux = 0.0;
    m_nSimplPerDim = -1;
    m_nFailure = eFailureNone;
    m_bFailedByException = false;
    m_savedBases.clear();
    m_pConstructor = nullptr;
    m_pMessageWnd = nullptr;
    SetInitialStackSize(kInitialStackSize);
    m_btProcessorCount = ReadProcessorCount();
}

void StateGeom::Copy(const StateGeom& other)
{
    if (this == &other) {
        return;
    }
    m_pBase = other.m_pBase;
    m_pBundle = other.m_pBundle;
    m_pMorphism = other.m_pMorphism;
    m_dMaxSimplexSize = other.m_dMaxSimplexSize;
    m_dSamplingAux = other.m_dSamplingAux;
    m_nSimplPerDim = other.m_nSimplPerDim;
    m_btProcessorCount = other.m_btProcessorCount;
    CopyDbg(other);
}

bool StateGeom::operator==(const StateGeom& other) const
{
    return m_pBase == other.m_pBase && m_pBundle == other.m_pBundle && m_pMorphism == other.m_pMorphism;
}

void StateGeom::Activate()
{
    oglMaxSimplexSize = m_dMaxSimplexSize;
    nglSiplexPerDim = m_nSimplPerDim;
    theState.m_pMorphism = m_pMorphism;
}

void StateGeom::Reset()
{
    ResetStack();
    m_pBase = nullptr;
    m_pBundle = nullptr;
    m_pMorphism = nullptr;
    theState.m_pMorphism = nullptr;
    m_nSimplPerDim = -1;
    m_dMaxSimplexSize = 0.0;
    m_dSamplingAux = 0.0;
    m_nFailure = eFailureNone;
    m_bFailedByException = false;
}

void StateGeom::ResetActiv()
{
    Reset();
    Activate();
}

bool StateGeom::PushBaseShort(CAxiBase* base)
{
    m_savedBases.push_back(m_pBase);
    m_pBase = base;
    return true;
}

void StateGeom::PopBaseShort()
{
    if (!m_savedBases.empty()) {
        m_pBase = m_savedBases.back();
        m_savedBases.pop_back();
    }
}

bool StateGeom::CheckBaseShort(CAxiBase* base)
{
    return base && !m_pBase && PushBaseShort(base);
}

void StateGeom::PushSetBase(CAxiBase* base)
{
    Push();
    m_pBase = base;
}

bool StateGeom::CheckBasePush(CAxiBase* base)
{
    if (!base || m_pBase) {
        return false;
    }
    PushSetBase(base);
    return true;
}

void StateGeom::PopState()
{
    Pop();
    Activate();
}

CString StateGeom::GetExeFolder() const
{
    if (m_strExePath.find(':') == CString::npos) {
        return {};
    }
    const std::size_t slash = m_strExePath.find_last_of("\\/");
    return slash == CString::npos ? CString{} : m_strExePath.substr(0, slash);
}

ClassRegistry* StateGeom::GetClassRegistry() const
{
    return &theClassRegistry;
}

} // namespace svgeom
