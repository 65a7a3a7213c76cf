// The tags and attributes of the page dialect. A name is looked up once, when its node is made; from then on
// everything goes by its code.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

// Tags that mean the same share a code: EM, S and STRONG are B; ADDRESS and CITE are I; DIR and DL are OL.
// clang-format off
enum class Tag : uint8_t {
    Unknown = 0, A, Area, B, Base, BaseFont, Big, BlockQuote, Body, Br, Button, Caption, Center, Code, Col,
    ColGroup, Dd, Dt, Div, Embed, Font, Form,
    FrameSet = 23, H1, H2, H3, H4, H5, H6, Hr, Head, Html, I, IFrame, Img, Input, IsIndex, Li, Link, Map, Marquee,
    Menu, Meta, NoBr, NoFrame, NoScript, Ol, OptGroup, Option, P, Param, Pre, Script, Select, Small, Span, Strike,
    Style, Sub, Sup, Table, TBody, Td, TextArea, TFoot, Th, THead, Title, Tr, Tt, U, Ul,
    Text = 126,
    Comment = 127,  // made by a script; a parsed one is Unknown
    Document = 128,
    Frame = Document,
};

enum class Attr : uint32_t {
    Unknown = 0, Abbr, Accept, AcceptCharset, Action, ALink, Alt, Aod, Axis, Background, Behavior, CellPadding,
    CellSpacing, Checked, Clear, Color, ColSpan, Content, Coords, Defer, Direction, Disabled, Download, EncType,
    Face, File, Fip, FocusColor, FocusHighlight, FocusText, For, Frame, FrameBorder, Headers, HSpace, HttpEquiv, Id,
    Label, Lang, Language, Link, LongDesc, Loop, MarginHeight, MarginWidth, MaxLength, Media, Method, Multiple, Name,
    Ezr, NoHref, NoResize, NoShade, NoWrap, OnBlur, OnChange, OnClick, OnFocus, OnFocusLoad, OnFocusSet, OnFocusSrc,
    OnKeyDownSet, OnKeyLeftSet, OnKeyRightSet, OnKeyUpSet, OnLoad, OnLoadSet, OnReset, OnSelect, OnSubmit, Pod,
    PreBuf, Profile, Prompt, ReadOnly, Rel, Rev, Rows, RowSpan, Rules, Scheme, Scope, ScrollAmount, ScrollDelay,
    Scrolling, Selected, Shape, Span, Src, Start, Summary, QuorinBackground, QuorinPip, Text, Tvid, Update, UpnpAv,
    ValueType, Version, VLink, Vod, VSpace, Zcd,

    // One bit each: these count only on the tags whose `node2render` mask has the bit.
    Width = 1U << 13, Value = 1U << 14, UseMap = 1U << 15, Type = 1U << 16, Target = 1U << 17, Size = 1U << 18,
    IsMap = 1U << 19, Href = 1U << 20, Height = 1U << 21, Cols = 1U << 22, Border = 1U << 23, BgColor = 1U << 24,
    Align = 1U << 25, Title = 1U << 26, Style = 1U << 27, Class = 1U << 28, VAlign = 1U << 29, CharOff = 1U << 30,
    Char = 1U << 31,
};
// clang-format on

constexpr size_t kTagCount = static_cast<size_t>(Tag::Document) + 1;

constexpr bool is_masked(Attr attribute) {
    return attribute >= Attr::Width;
}

// The masked attributes that count on a tag.
uint32_t attribute_mask(Tag tag);

// What the parser must know of a tag.
struct TagTraits {
    Tag tag = Tag::Unknown;
    bool raw = false;  // its content is not markup
    bool keeps_whitespace = false;
    bool script = false;           // its content is run
    bool resources = false;        // a src, background or href of it is loaded
    bool checks_type = false;      // `type` decides whether the resource is used
    bool checks_language = false;  // and so does `language`
    bool focus_image = false;      // `onfocussrc` names a second picture
    bool body_content = false;     // too late for a first FRAMESET
    bool empty = false;
    bool context_rules = false;  // it has a nesting rule
};

TagTraits tag2num(std::string_view upper_case_name);
Attr attr2num(std::string_view lower_case_name);

}  // namespace vexa
