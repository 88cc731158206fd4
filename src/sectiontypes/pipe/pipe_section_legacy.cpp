/*
 * Converts a pipe from and into a legacy entity. The constructor reads the pipe's values out of
 * the entity's geometry, CopyTo writes them into an existing entity, and CloneOG runs CopyTo on a
 * new one.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_pipe.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

// Conversions of a pipe from and into the legacy object model.

namespace svgeom {

PipeSection::PipeSection(OG::Entity& legacy) : Section2D(legacy)
{
    Construct();
    // The cast gives null for an entity with other geometry or none; the pipe values then stay as
    // Construct() left them.
    if (const auto* pipe = dynamic_cast<const OG::PipeGeometry*>(legacy.GetGeometry())) {
        if (const OG::MLine* legacyLine = pipe->GetLine()) {
            Line* line = Line::CreateLine(*legacyLine);
            AttachLine(line);
            line->Release(); // the section holds it now
        }
        m_dRadius = pipe->GetR();
        m_dInnerRadius = pipe->GetInnerRadius();
        m_bSolid = pipe->IsSolid();
        if (const OG::Range* gap = pipe->GetGap()) {
            SetGap(gap->begin, gap->end);
        }
    }
    m_nResolution = kLegacyResolution;
}

void PipeSection::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    Section2D::CopyTo(legacy);
    if (auto* pipe = dynamic_cast<OG::PipeGeometry*>(legacy->GetGeometry())) {
        pipe->SetRad(m_dRadius);
        pipe->SetInnnerRad(m_dInnerRadius);
        pipe->SetSolid(m_bSolid);
        if (m_pLine) {
            // The legacy pipe is given a clone, so the section's own line stays with the section.
            pipe->AttachLine(m_pLine->CloneOG());
        }
    }
}

// The new entity is handed to the caller; no pointer to it is kept here.
OG::Entity* PipeSection::CloneOG()
{
    auto* legacy = new OG::Entity(OG::kPipeType);
    CopyTo(legacy);
    return legacy;
}

} // namespace svgeom
