/*
 * Finds the colour a material is drawn in, through caches in front of the palette file. A lookup
 * by object falls back to one by name, which tries the last name, then the table, then a
 * placeholder that it stores in the table. The first lookup by name reads the file. A remembered
 * object keeps its colour even if its name changes later. Lookups write to the caches without a
 * lock, so calls must not overlap.
 */
#include "platform/window/MaterialPalette.h"

#include "platform/assets/Resources.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/rendering/Material.h"
#include "platform/window/Placeholder.h"

namespace platform::window {
namespace {

const std::string kWhere = "#Window# The palette " + std::string(MaterialPalette::kPath);

// An absent optional channel leaves `out` at its value. A number out of range is written before
// false is returned, so the caller must drop the colour on failure.
bool ReadChannel(const JsonText::Json& color, const char* name, bool required, float& out) {
    const auto found = color.find(name);
    if (found == color.end()) return !required;
    if (!found->is_number()) return false;
    out = found->get<float>();
    return out >= 0 && out <= 1;
}

}  // namespace

Color MaterialPalette::ColorOf(std::string_view material) {
    if (!read_) Read();
    // A name keeps its colour once found: runs of one material (a crowd, a piece's parts) skip the lookup.
    if (hasLast_ && material == lastName_) return lastColor_;
    const auto remember = [this, material](Color color) {
        lastName_.assign(material);
        lastColor_ = color;
        hasLast_ = true;
        return color;
    };
    if (const auto found = colors_.find(material); found != colors_.end()) return remember(found->second);
    const Color32 placeholder = PlaceholderColor(material);
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255.0f; };
    // Placeholders are always opaque.
    const Color color{channel(placeholder.r), channel(placeholder.g), channel(placeholder.b), 1};
    colors_.emplace(std::string(material), color);
    return remember(color);
}

Color MaterialPalette::ColorOf(const std::shared_ptr<rendering::Material>& material) {
    if (!material) return ColorOf(std::string_view());
    const auto found = byObject_.find(material.get());
    // Compares control blocks, not addresses, which works even after the remembered material has
    // been freed.
    const auto sameObject = [&material](const ByObject& known) {
        return !known.material.owner_before(material) && !material.owner_before(known.material);
    };
    if (found != byObject_.end() && sameObject(found->second)) return found->second.color;
    const Color color = ColorOf(std::string_view(material->name()));
    if (found != byObject_.end()) {
        // Another material now lives at this address: its entry is replaced in place, so the table
        // does not grow.
        found->second = {material, color};
    } else {
        // Emptied before the insertion, so the new entry stays; forgotten objects just go through
        // their names again.
        if (byObject_.size() >= kMaxObjects) byObject_.clear();
        byObject_.emplace(material.get(), ByObject{material, color});
    }
    return color;
}

void MaterialPalette::Read() {
    // Set before anything can fail, so that a missing or broken file is tried and logged once, not
    // at each lookup.
    read_ = true;
    const auto text = Resources::LoadText(kPath);
    if (!text) {
        Log::Warning(kWhere + " is missing: every material is drawn in its placeholder colour");
        return;
    }
    std::string error;
    const auto document = JsonText::Parse(*text, &error);
    // Points into `document`, which must outlive the loop below.
    const JsonText::Json* materials = nullptr;
    if (document && document->is_object()) {
        const auto found = document->find("materials");
        if (found != document->end() && found->is_object()) materials = &*found;
    }
    if (!materials) {
        Log::Warning(kWhere + " is not a palette (" + (error.empty() ? "no \"materials\" object" : error) +
                     "): every material is drawn in its placeholder colour");
        return;
    }
    for (const auto& [name, value] : materials->items()) {
        Color color;
        const bool valid = value.is_object() && ReadChannel(value, "r", true, color.r) &&
                           ReadChannel(value, "g", true, color.g) && ReadChannel(value, "b", true, color.b) &&
                           ReadChannel(value, "a", false, color.a);
        // A bad entry costs only itself: with "r" at 1.2 that name is logged and left out of the
        // table, and the rest are still read.
        if (!valid) {
            Log::Warning(kWhere + " gives " + name +
                         " no colour of r, g, b (and a) from 0 to 1: it is drawn in its placeholder colour");
            continue;
        }
        colors_.emplace(name, color);
    }
}

}  // namespace platform::window
