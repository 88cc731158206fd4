#pragma once
/// The parameter side of a free-form line: its parameter ends and, once sampled, a table of
/// ascending parameters with the length of the line up to each. The line that derives from it
/// evaluates points and fills the table; without a table the line counts as straight, as long as
/// its chord.

#include "svgeom/foundation/geo2d/elemt.h"

#include <vector>

namespace svgeom {

class LineFreeForm : public Elemt
{
    SVGEOM_DECLARE_DYNAMIC(LineFreeForm)

public:
    /// The sampled parameters and the length up to each, the first length 0.
    struct Table
    {
        std::vector<double> m_params;
        std::vector<double> m_lengths;
        int GetCount() const { return static_cast<int>(m_params.size()); }
    };

    LineFreeForm() = default;
    ~LineFreeForm() override = default;

    void SetEnds(double begin, double end);
    double GetBegin() const { return m_dBegin; }
    double GetEnd() const { return m_dEnd; }

    /// A table of n parameters, all at the begin and with zero lengths, to be filled.
    void Create(int n);
    /// Parameter i of the table; an index outside it is ignored.
    void SetParam(int i, double t);
    /// The length up to entry i; an index outside it is ignored.
    void SetLengthAt(int i, double length);
    /// The table, or null before one is made.
    const Table* GetTable() const { return m_table.GetCount() > 0 ? &m_table : nullptr; }
    /// Drops the table.
    void Reset() { m_table = Table(); }

    /// The whole length: the table's last length, or the chord without a table.
    double GetLength() const;
    /// The length up to parameter t, interpolated in the table (in proportion to the chord
    /// without one) and clamped to the line.
    double GetLengthAt(double t) const;
    /// The parameter at which the length reaches `length`, clamped to the line.
    double LengthToParam(double length) const;

protected:
    /// The distance between the line's end points; a derived line that has points answers it.
    virtual double GetChordLength() const { return 0; }

private:
    double m_dBegin = 0;
    double m_dEnd = 1;
    Table m_table;
};

} // namespace svgeom
