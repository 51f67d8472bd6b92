/*
 * Folds modifiers into one running total per operation, so a group stays the same size however
 * many it takes in, and applies them together. Their order does not matter beyond float rounding.
 */
#include "zarn/core/stats.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zarn {

void AttributePriorityGroup::Add(StatOperation operation, float value) {
    switch (operation) {
    case StatOperation::Add: AddValue += value; break;
    case StatOperation::Mul: MulValue += value; break;
    case StatOperation::Prod: ProdValue *= value; break;
    case StatOperation::Cup: CupValue = std::max(CupValue, value); break;
    case StatOperation::Cap: CapValue = std::min(CapValue, value); break;
    }
}

// Each total is itself a valid operand, and the defaults of an untouched group change nothing
// here.
void AttributePriorityGroup::Merge(const AttributePriorityGroup& other) {
    Add(StatOperation::Add, other.AddValue);
    Add(StatOperation::Mul, other.MulValue);
    Add(StatOperation::Prod, other.ProdValue);
    Add(StatOperation::Cup, other.CupValue);
    Add(StatOperation::Cap, other.CapValue);
}

float AttributePriorityGroup::Apply(float value) const {
    if (CupValue > CapValue) {
        throw std::invalid_argument(
            fmt::format("A stat's lower bound {} exceeds its upper bound {}", CupValue, CapValue));
    }
    // For 10 with Add 5, Mul 0.2 and 0.3, and Prod 2 this makes 15 * 1.5 * 2 = 45; the bounds come
    // last.
    const float scaled = (value + AddValue) * (MulValue + 1);
    return std::clamp(ProdValue * scaled, CupValue, CapValue);
}

} // namespace Zarn
