#pragma once
// Reading the record of a model's current section, which must name a section of the model.

namespace svgeom {

class CArchive;
class Model;
class Section;

/// The section that the record names, or null for a null record. A record that names no section of
/// the model throws `CArchiveException`; a section that the record itself created goes first.
Section* ReadCurrentSectionRecord(CArchive& ar, const Model& model);

} // namespace svgeom
