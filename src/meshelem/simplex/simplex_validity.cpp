/*
 * Checks a triangle in steps and stops at the first fault: null corners, then repeated vertices,
 * then, from kValidLevelCorners on, the vertices themselves and the normal indices. The order
 * matters, because the later steps rely on the corners being non-null. Faults are worded here and
 * pushed to theState only on request; Pr writes the triangle to the debug output instead.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cstdint>
#include <cstdio>

namespace svgeom {

namespace {

/// The corner pairs in the order in which duplicates are reported.
constexpr int kCornerPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};

/// The level from which vertices and normal indices are checked too.
constexpr EValidLevel kValidLevelCorners = static_cast<EValidLevel>(2);

// clang-format off
constexpr const char* kBadNormalIndexMessage = "Simplex 0x%08x is invalid. m_btNormalInd[%d] is %d, which is an invalid index because count of normals at the corner is %d\n";
// clang-format on

/// An address as the messages print it: its low 32 bits.
unsigned Address(const void* p)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

// Returns false in every case, so that a check can report and fail in one return statement.
bool Simplex::ReportInvalid(bool bReport, const char* text) const
{
    if (bReport) {
        theState.PushError(text, false, false);
    }
    return false;
}

bool Simplex::IsValid(EValidLevel level, bool bReport) const
{
    char text[256];
    for (int i = 0; i < 3; ++i) {
        if (!m_pVtx[i]) {
            std::snprintf(text, sizeof text, "Simplex 0x%08x is invalid. NULL vertex at corner %d\n", Address(this), i);
            return ReportInvalid(bReport, text);
        }
    }
    int pair[2] = {0, 0};
    if (!IsValidDuplicateVertex(pair)) {
        std::snprintf(text, sizeof text,
                      "Simplex 0x%08x is invalid. Duplicated vertex  0x%08x  at corners %d and  %d\n", Address(this),
                      Address(m_pVtx[pair[0]]), pair[0], pair[1]);
        return ReportInvalid(bReport, text);
    }
    if (level < kValidLevelCorners) {
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        // A vertex that fails its own check ends the test without a message from here, even when
        // bReport is set.
        if (!m_pVtx[i]->IsValid()) {
            return false;
        }
        const int rank = m_pVtx[i]->GetRank();
        // Indices count from 0, so a rank of 2 admits 0 and 1. With a rank of 0 any index passes:
        // Simplex::GetNormal then uses the face normal.
        if (rank > 0 && m_btNormalInd[i] >= rank) {
            std::snprintf(text, sizeof text, kBadNormalIndexMessage, Address(this), i, m_btNormalInd[i], rank);
            return ReportInvalid(bReport, text);
        }
    }
    return true;
}

// Two null corners compare equal and would count as duplicates, which is why IsValid rules out
// nulls first. pPair is written only when a duplicate is found.
bool Simplex::IsValidDuplicateVertex(int* pPair) const
{
    for (const auto& pair : kCornerPairs) {
        if (m_pVtx[pair[0]] == m_pVtx[pair[1]]) {
            if (pPair) {
                pPair[0] = pair[0];
                pPair[1] = pair[1];
            }
            return false;
        }
    }
    return true;
}

void Simplex::Pr() const
{
    char text[128];
    std::snprintf(text, sizeof text, "Simplex 0x%08x m_pEx: 0x%08x Vertexes:\n", Address(this), Address(m_pEx));
    OutputDebugStringA(text);
    for (const Vertex* v : m_pVtx) {
        // Null corners are skipped, so a triangle that IsValid rejects for a missing vertex can
        // still be printed.
        if (v) {
            v->Pr();
        }
    }
}

} // namespace svgeom
