/*
 * Hands both directions to RulesArrayConverter and ignores the context, so tag settings do not
 * reach the elements.
 */
#include "core/json/RulesArray.h"

#include "core/json/RulesArrayConverter.h"

namespace core::json {

void RulesArray::Write(Json& out, const JsonContext&) const { out = RulesArrayConverter::Write(*this); }

RulesArray RulesArray::Read(const Json& in, const JsonContext&) { return RulesArrayConverter::Read(in); }

}  // namespace core::json
