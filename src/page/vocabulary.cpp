#include "page/vocabulary.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "vexa/vexa.h"

namespace vexa {
namespace {

template <typename Value>
struct Named {
    std::string_view name;
    Value value;
};

constexpr Named<TagTraits> kTags[] = {
    {"A", {.tag = Tag::A, .context_rules = true}},
    {"ADDRESS", {.tag = Tag::I}},
    {"AREA", {.tag = Tag::Area, .empty = true}},
    {"B", {.tag = Tag::B}},
    {"BASE", {.tag = Tag::Base, .empty = true}},
    {"BASEFONT", {.tag = Tag::BaseFont, .empty = true}},
    {"BIG", {.tag = Tag::Big}},
    {"BLOCKQUOTE", {.tag = Tag::BlockQuote}},
    {"BODY", {.tag = Tag::Body, .resources = true, .body_content = true}},
    {"BR", {.tag = Tag::Br, .body_content = true, .empty = true}},
    {"BUTTON", {.tag = Tag::Button, .body_content = true}},
    {"CAPTION", {.tag = Tag::Caption, .context_rules = true}},
    {"CENTER", {.tag = Tag::Center}},
    {"CITE", {.tag = Tag::I}},
    {"CODE", {.tag = Tag::Code}},
    {"COL", {.tag = Tag::Col, .empty = true, .context_rules = true}},
    {"COLGROUP", {.tag = Tag::ColGroup, .context_rules = true}},
    {"DD", {.tag = Tag::Dd, .body_content = true, .context_rules = true}},
    {"DIR", {.tag = Tag::Ol}},
    {"DIV", {.tag = Tag::Div}},
    {"DL", {.tag = Tag::Ol}},
    {"DT", {.tag = Tag::Dt, .context_rules = true}},
    {"EM", {.tag = Tag::B}},
    {"EMBED", {.tag = Tag::Embed, .body_content = true}},
    {"FONT", {.tag = Tag::Font}},
    {"FORM", {.tag = Tag::Form}},
    {"FRAME", {.tag = Tag::Frame, .resources = true, .empty = true, .context_rules = true}},
    {"FRAMESET", {.tag = Tag::FrameSet, .context_rules = true}},
    {"H1", {.tag = Tag::H1}},
    {"H2", {.tag = Tag::H2}},
    {"H3", {.tag = Tag::H3}},
    {"H4", {.tag = Tag::H4}},
    {"H5", {.tag = Tag::H5}},
    {"H6", {.tag = Tag::H6}},
    {"HEAD", {.tag = Tag::Head}},
    {"HR", {.tag = Tag::Hr, .body_content = true, .empty = true}},
    {"HTML", {.tag = Tag::Html}},
    {"I", {.tag = Tag::I}},
    {"IFRAME", {.tag = Tag::IFrame, .resources = true}},
    {"IMG", {.tag = Tag::Img, .resources = true, .focus_image = true, .body_content = true, .empty = true}},
    {"INPUT", {.tag = Tag::Input, .resources = true, .body_content = true, .empty = true}},
    {"ISINDEX", {.tag = Tag::IsIndex, .empty = true}},
    {"LI", {.tag = Tag::Li, .body_content = true, .context_rules = true}},
    {"LINK", {.tag = Tag::Link, .resources = true, .checks_type = true, .empty = true}},
    {"MAP", {.tag = Tag::Map}},
    {"MARQUEE", {.tag = Tag::Marquee}},
    {"MENU", {.tag = Tag::Menu}},
    {"META", {.tag = Tag::Meta, .resources = true, .empty = true}},
    {"NOBR", {.tag = Tag::NoBr}},
    {"NOFRAME", {.tag = Tag::NoFrame, .raw = true}},
    {"NOSCRIPT", {.tag = Tag::NoScript, .raw = true}},
    {"OL", {.tag = Tag::Ol, .context_rules = true}},
    {"OPTGROUP", {.tag = Tag::OptGroup, .context_rules = true}},
    {"OPTION", {.tag = Tag::Option, .context_rules = true}},
    {"P", {.tag = Tag::P, .context_rules = true}},
    {"PARAM", {.tag = Tag::Param, .empty = true}},
    {"PRE", {.tag = Tag::Pre, .body_content = true}},
    {"S", {.tag = Tag::B}},
    {"SCRIPT",
     {.tag = Tag::Script,
      .raw = true,
      .keeps_whitespace = true,
      .script = true,
      .resources = true,
      .checks_type = true,
      .checks_language = true}},
    {"SELECT", {.tag = Tag::Select, .body_content = true, .context_rules = true}},
    {"SMALL", {.tag = Tag::Small}},
    {"SPAN", {.tag = Tag::Span}},
    {"STRIKE", {.tag = Tag::Strike}},
    {"STRONG", {.tag = Tag::B}},
    {"STYLE", {.tag = Tag::Style, .raw = true}},
    {"SUB", {.tag = Tag::Sub}},
    {"SUP", {.tag = Tag::Sup}},
    {"TABLE", {.tag = Tag::Table, .resources = true, .body_content = true, .context_rules = true}},
    {"TBODY", {.tag = Tag::TBody, .context_rules = true}},
    {"TD", {.tag = Tag::Td, .resources = true, .context_rules = true}},
    {"TEXTAREA", {.tag = Tag::TextArea, .raw = true, .keeps_whitespace = true, .body_content = true}},
    {"TFOOT", {.tag = Tag::TFoot, .context_rules = true}},
    {"TH", {.tag = Tag::Th, .resources = true, .context_rules = true}},
    {"THEAD", {.tag = Tag::THead, .context_rules = true}},
    {"TITLE", {.tag = Tag::Title, .raw = true}},
    {"TR", {.tag = Tag::Tr, .context_rules = true}},
    {"TT", {.tag = Tag::Tt}},
    {"U", {.tag = Tag::U}},
    {"UL", {.tag = Tag::Ul, .context_rules = true}},
};

constexpr Named<Attr> kAttributes[] = {
    {"abbr", Attr::Abbr},
    {"accept", Attr::Accept},
    {"accept-charset", Attr::AcceptCharset},
    {"action", Attr::Action},
    {"align", Attr::Align},
    {"alink", Attr::ALink},
    {"alt", Attr::Alt},
    {"aod", Attr::Aod},
    {"axis", Attr::Axis},
    {"background", Attr::Background},
    {"behavior", Attr::Behavior},
    {"bgcolor", Attr::BgColor},
    {"border", Attr::Border},
    {"cellpadding", Attr::CellPadding},
    {"cellspacing", Attr::CellSpacing},
    {"char", Attr::Char},
    {"charoff", Attr::CharOff},
    {"checked", Attr::Checked},
    {"class", Attr::Class},
    {"clear", Attr::Clear},
    {"color", Attr::Color},
    {"cols", Attr::Cols},
    {"colspan", Attr::ColSpan},
    {"content", Attr::Content},
    {"coords", Attr::Coords},
    {"defer", Attr::Defer},
    {"direction", Attr::Direction},
    {"disabled", Attr::Disabled},
    {"download", Attr::Download},
    {"enctype", Attr::EncType},
    {"ezr", Attr::Ezr},
    {"face", Attr::Face},
    {"file", Attr::File},
    {"fip", Attr::Fip},
    {"focuscolor", Attr::FocusColor},
    {"focushighlight", Attr::FocusHighlight},
    {"focustext", Attr::FocusText},
    {"for", Attr::For},
    {"frame", Attr::Frame},
    {"frameborder", Attr::FrameBorder},
    {"headers", Attr::Headers},
    {"height", Attr::Height},
    {"href", Attr::Href},
    {"hspace", Attr::HSpace},
    {"http-equiv", Attr::HttpEquiv},
    {"id", Attr::Id},
    {"ismap", Attr::IsMap},
    {"label", Attr::Label},
    {"lang", Attr::Lang},
    {"language", Attr::Language},
    {"link", Attr::Link},
    {"longdesc", Attr::LongDesc},
    {"loop", Attr::Loop},
    {"marginheight", Attr::MarginHeight},
    {"marginwidth", Attr::MarginWidth},
    {"maxlength", Attr::MaxLength},
    {"media", Attr::Media},
    {"method", Attr::Method},
    {"multiple", Attr::Multiple},
    {"name", Attr::Name},
    {"nohref", Attr::NoHref},
    {"noresize", Attr::NoResize},
    {"noshade", Attr::NoShade},
    {"nowrap", Attr::NoWrap},
    {"onblur", Attr::OnBlur},
    {"onchange", Attr::OnChange},
    {"onclick", Attr::OnClick},
    {"onfocus", Attr::OnFocus},
    {"onfocusload", Attr::OnFocusLoad},
    {"onfocusset", Attr::OnFocusSet},
    {"onfocussrc", Attr::OnFocusSrc},
    {"onkeydownset", Attr::OnKeyDownSet},
    {"onkeyleftset", Attr::OnKeyLeftSet},
    {"onkeyrightset", Attr::OnKeyRightSet},
    {"onkeyupset", Attr::OnKeyUpSet},
    {"onload", Attr::OnLoad},
    {"onloadset", Attr::OnLoadSet},
    {"onreset", Attr::OnReset},
    {"onselect", Attr::OnSelect},
    {"onsubmit", Attr::OnSubmit},
    {"pod", Attr::Pod},
    {"prebuf", Attr::PreBuf},
    {"profile", Attr::Profile},
    {"prompt", Attr::Prompt},
    {"quorin-background", Attr::QuorinBackground},
    {"quorin-pip", Attr::QuorinPip},
    {"readonly", Attr::ReadOnly},
    {"rel", Attr::Rel},
    {"rev", Attr::Rev},
    {"rows", Attr::Rows},
    {"rowspan", Attr::RowSpan},
    {"rules", Attr::Rules},
    {"scheme", Attr::Scheme},
    {"scope", Attr::Scope},
    {"scrollamount", Attr::ScrollAmount},
    {"scrolldelay", Attr::ScrollDelay},
    {"scrolling", Attr::Scrolling},
    {"selected", Attr::Selected},
    {"shape", Attr::Shape},
    {"size", Attr::Size},
    {"span", Attr::Span},
    {"src", Attr::Src},
    {"start", Attr::Start},
    {"style", Attr::Style},
    {"summary", Attr::Summary},
    {"target", Attr::Target},
    {"text", Attr::Text},
    {"title", Attr::Title},
    {"tvid", Attr::Tvid},
    {"type", Attr::Type},
    {"update", Attr::Update},
    {"upnp_av", Attr::UpnpAv},
    {"usemap", Attr::UseMap},
    {"valign", Attr::VAlign},
    {"value", Attr::Value},
    {"valuetype", Attr::ValueType},
    {"version", Attr::Version},
    {"vlink", Attr::VLink},
    {"vod", Attr::Vod},
    {"vspace", Attr::VSpace},
    {"width", Attr::Width},
    {"zcd", Attr::Zcd},
};

// A hash table over a list of names, made by the compiler: every tag and attribute of a page is looked up.
template <typename Value>
class NameIndex {
public:
    template <size_t kCount>
    constexpr explicit NameIndex(const Named<Value> (&rows)[kCount]) : rows_(rows) {
        static_assert(kCount < kFree);
        places_.fill(kFree);
        for (size_t row = 0; row < kCount; ++row) {
            places_[place_of(rows[row].name)] = static_cast<uint8_t>(row);
        }
    }

    Value operator[](std::string_view name) const {
        const uint8_t row = places_[place_of(name)];
        return row != kFree ? rows_[row].value : Value{};
    }

private:
    static constexpr size_t kPlaces = 512;
    static constexpr size_t kHashFactor = 31;
    static constexpr uint8_t kFree = UINT8_MAX;

    // Where the name is, or would go.
    constexpr size_t place_of(std::string_view name) const {
        size_t place = 0;
        for (const char c : name) place = (place * kHashFactor + static_cast<uint8_t>(c)) % kPlaces;
        while (places_[place] != kFree && rows_[places_[place]].name != name) place = (place + 1) % kPlaces;
        return place;
    }

    const Named<Value>* rows_;
    std::array<uint8_t, kPlaces> places_{};
};

constexpr NameIndex kTagIndex(kTags);
constexpr NameIndex kAttributeIndex(kAttributes);

using TagMasks = std::array<uint32_t, VEXA_TAG_MASK_COUNT>;

constexpr TagMasks kMasks = [] {
    TagMasks masks{};
    const auto honour = [&](Attr attribute, std::initializer_list<Tag> tags) {
        for (const Tag tag : tags) masks[static_cast<size_t>(tag)] |= static_cast<uint32_t>(attribute);
    };
    using T = Tag;
    honour(Attr::Width, {T::Col, T::ColGroup, T::Hr, T::Img, T::Marquee, T::Pre, T::Table, T::Td, T::Th});
    honour(Attr::Height, {T::Img, T::Marquee, T::Table, T::Td, T::Th, T::Tr});
    honour(Attr::Value, {T::Button, T::Li, T::Input, T::Option, T::Param});
    honour(Attr::UseMap, {T::Img});
    honour(Attr::Type, {T::A, T::Button, T::Li, T::Input, T::Ol, T::Ul, T::Style});
    honour(Attr::Size, {T::BaseFont, T::Font, T::Select, T::Hr, T::Input});
    honour(Attr::Href, {T::A, T::Area, T::Link, T::Base});
    honour(Attr::Cols, {T::FrameSet, T::TextArea});
    honour(Attr::Border, {T::Img, T::Table});
    honour(Attr::BgColor, {T::Body, T::Marquee, T::Table, T::Td, T::Th, T::Tr});
    honour(Attr::VAlign, {T::Col, T::ColGroup, T::TBody, T::TFoot, T::THead, T::Td, T::Th, T::Tr});
    honour(Attr::Align, {T::Caption, T::Div,   T::H1,    T::H2,       T::H3, T::H4,  T::H5,
                         T::H6,      T::P,     T::Col,   T::ColGroup, T::Hr, T::Img, T::Input,
                         T::Table,   T::TBody, T::TFoot, T::THead,    T::Td, T::Th,  T::Tr});

    constexpr Tag kWithoutStyle[] = {T::Base, T::BaseFont, T::Marquee,  T::Param,  T::Style, T::Head, T::Html,
                                     T::Meta, T::NoFrame,  T::NoScript, T::Script, T::Title, T::Frame};
    for (const auto& [name, traits] : kTags) {
        if (std::ranges::count(kWithoutStyle, traits.tag) == 0) honour(Attr::Style, {traits.tag});
    }
    return masks;
}();

}  // namespace

uint32_t attribute_mask(Tag tag) {
    return tag < Tag::Document ? node2render[static_cast<size_t>(tag)] : 0;
}

TagTraits tag2num(std::string_view upper_case_name) {
    return kTagIndex[upper_case_name];
}

Attr attr2num(std::string_view lower_case_name) {
    return kAttributeIndex[lower_case_name];
}

}  // namespace vexa

// The host sees a plain array, and one of those can only be initialised element by element.
#define VEXA_MASKS_2(first) vexa::kMasks[first], vexa::kMasks[(first) + 1]
#define VEXA_MASKS_8(first) \
    VEXA_MASKS_2(first), VEXA_MASKS_2((first) + 2), VEXA_MASKS_2((first) + 4), VEXA_MASKS_2((first) + 6)
#define VEXA_MASKS_32(first) \
    VEXA_MASKS_8(first), VEXA_MASKS_8((first) + 8), VEXA_MASKS_8((first) + 16), VEXA_MASKS_8((first) + 24)
const uint32_t node2render[] = {VEXA_MASKS_32(0), VEXA_MASKS_32(32), VEXA_MASKS_32(64), VEXA_MASKS_32(96)};
