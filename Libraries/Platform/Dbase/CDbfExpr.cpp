/*
 * Turns the text of a row filter into a tree of nodes and evaluates that tree against the raw
 * bytes of one record. The parser descends from the loosest binding to the tightest: .OR., .AND.,
 * .NOT., comparison, term. Operand types are checked while the tree is built, so evaluation needs
 * no error path. Once the tree is complete, a second pass marks the comparisons that can be done
 * directly on the record's bytes. Field nodes keep pointers from the caller's field list, so that
 * list has to outlive the expression.
 */
#include "Platform/Dbase/CDbfExpr.h"

#include "Platform/Dbase/DbfError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace
{
enum class Type
{
  Logical,
  Number,
  Text
};

// The result of evaluating a node. The member that `type` names carries the value; the others keep
// their defaults.
struct Value
{
  Type type = Type::Logical;
  bool logical = false;
  double number = 0;
  std::string text;
};

// Constant and Field are leaves, Upper to Not use `left` alone, and the rest use both sides.
// Node::Eval handles everything after Or in its default branch as a comparison, so a new operator
// of another kind needs its own case there.
enum class Op
{
  Constant,
  Field,
  Upper,
  Lower,
  TrimRight,
  TrimLeft,
  TrimBoth,
  Not,
  And,
  Or,
  Equal,
  NotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  Contains
};

// Thrown by Parser::Fail at any depth and caught in CDbfExpr::Parse, which spares the parse
// functions an error return.
struct ParseError : std::runtime_error
{
  using std::runtime_error::runtime_error;
};

// Parsing, evaluating and freeing an expression recurse over its tree: its
// nesting (parentheses, .NOT., function calls) and its depth (a chain of
// .AND. or .OR. grows the tree by one level per operator) are bounded, far
// above what a row filter needs.
constexpr int kMaxNesting = 100;
// A limit of its own, because chains are parsed by a loop and do not count as nesting: a .AND. b
// .AND. c over logical fields has nesting 0 but depth 3.
constexpr int kMaxTreeDepth = 1000;
}

// `left` is set for every operator except Constant and Field, `right` for And, Or and the
// comparisons; Eval relies on this and does not test for null.
struct CDbfExpr::Node
{
  Op op = Op::Constant;
  Type type = Type::Logical;
  Value constant;
  const DbfField* field = nullptr;
  std::unique_ptr<Node> left, right;
  int depth = 1; // levels of the tree below and with this node
  // An (in)equality of a character field, or its UPPER, and a text: the
  // filter of a row's owner, compared in place for every row.
  bool fieldText = false;

  // Computes the node's value from its children's values. `record` must reach to the end of each
  // field the expression reads, as no length is passed or checked.
  Value Eval(const uint8_t* record) const
  {
    switch (op)
    {
    case Op::Constant:
      return constant;
    case Op::Field:
      return ReadField(record);
    case Op::Upper:
    case Op::Lower:
    case Op::TrimRight:
    case Op::TrimLeft:
    case Op::TrimBoth:
      return TextFunction(left->Eval(record));
    case Op::Not:
    {
      Value v = left->Eval(record);
      v.logical = !v.logical;
      return v;
    }
    case Op::And:
      // The C++ operator stops early here and in Or: the right side is not evaluated when the left
      // one decides the result.
      return Logical(left->Eval(record).logical && right->Eval(record).logical);
    case Op::Or:
      return Logical(left->Eval(record).logical || right->Eval(record).logical);
    default:
      // The comparison with Op::Equal turns the answer round for NotEqual: equal texts under <>
      // give true == false, so false.
      if (fieldText)
        return Logical(FieldEqualsText(record) == (op == Op::Equal));
      return Logical(Compare(left->Eval(record), right->Eval(record)));
    }
  }

  // Gives the same answer as evaluating both sides and calling Compare, but without copying the
  // field into a string. Valid only when `fieldText` is set. UPPER of a field holding 'ab   '
  // against "AB" trims to two characters each, then matches 'a' and 'b' as capitals.
  bool FieldEqualsText(const uint8_t* record) const
  {
    const bool upper = left->op == Op::Upper;
    // Under UPPER the field node sits one level lower, below the function node.
    const DbfField* read = upper ? left->left->field : left->field;
    const std::string_view x =
        DbfTrimRight({reinterpret_cast<const char*>(record) + read->offset, read->length});
    const std::string_view y = DbfTrimRight(right->constant.text);
    // Equal sizes also keep y[i] within range in the loop below.
    if (x.size() != y.size())
      return false;
    for (size_t i = 0; i < x.size(); ++i)
    {
      const char c = upper && x[i] >= 'a' && x[i] <= 'z' ? static_cast<char>(x[i] - 'a' + 'A') : x[i];
      if (c != y[i])
        return false;
    }
    return true;
  }

  static bool IsTextField(const Node* node) { return node->op == Op::Field && node->type == Type::Text; }

  // Marks the children first, then this node. `right` can be read without a null test because the
  // operator test before it admits only nodes with two sides, and `left->left` is reached only for
  // UPPER, which has an argument. A constant on the left, as in "X" = NAME, is not marked and
  // takes the general path through Compare.
  void MarkFieldText()
  {
    if (left)
      left->MarkFieldText();
    if (right)
      right->MarkFieldText();
    fieldText = (op == Op::Equal || op == Op::NotEqual) && right->op == Op::Constant &&
                right->type == Type::Text &&
                (IsTextField(left.get()) || (left->op == Op::Upper && IsTextField(left->left.get())));
  }

  static Value Logical(bool b)
  {
    Value v;
    v.logical = b;
    return v;
  }

  // The node's type, chosen by ParseName from the field's type letter, decides how the bytes are
  // read; the bytes themselves do not.
  Value ReadField(const uint8_t* record) const
  {
    const std::string_view raw(reinterpret_cast<const char*>(record) + field->offset, field->length);
    Value v;
    v.type = type;
    if (type == Type::Number)
      DbfParseNumber(raw, v.number); // a damaged value counts as what its start gives
    else if (type == Type::Logical)
      v.logical = DbfIsTrue(raw);
    else
      v.text.assign(raw);
    return v;
  }

  // Receives its own copy of the value and changes it in place. ParseFunction has already made
  // sure that the argument is text.
  Value TextFunction(Value v) const
  {
    switch (op)
    {
    case Op::Upper:
      for (char& c : v.text)
        if (c >= 'a' && c <= 'z')
          c = static_cast<char>(c - 'a' + 'A');
      break;
    case Op::Lower:
      for (char& c : v.text)
        if (c >= 'A' && c <= 'Z')
          c = static_cast<char>(c - 'A' + 'a');
      break;
    case Op::TrimRight:
      // The trimmed view points into v.text, so it is copied into a new string before v.text is
      // replaced.
      v.text = std::string(DbfTrimRight(v.text));
      break;
    case Op::TrimLeft:
      v.text = std::string(DbfTrimLeft(v.text));
      break;
    default:
      v.text = std::string(DbfTrim(v.text));
      break;
    }
    return v;
  }

  // Reduces both values to an order of -1, 0 or 1 style and lets the operator judge it: 5 against
  // 7 gives -1, which satisfies <, <= and <>. Testing a.type is enough, since ParseComparison
  // rejects sides of different types. For logical values .F. comes before .T.
  bool Compare(const Value& a, const Value& b) const
  {
    int order = 0;
    if (a.type == Type::Text)
    {
      const std::string_view x = DbfTrimRight(a.text), y = DbfTrimRight(b.text);
      // The left side is searched for in the right one after trimming, so an all-blank left side
      // becomes empty and is found in every text.
      if (op == Op::Contains)
        return y.find(x) != std::string_view::npos;
      // Characters are ordered by their byte values, so "Z" comes before "a".
      order = x.compare(y);
    }
    else if (a.type == Type::Number)
      order = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    else
      order = int(a.logical) - int(b.logical);
    switch (op)
    {
    case Op::Equal:
      return order == 0;
    case Op::NotEqual:
      return order != 0;
    case Op::Less:
      return order < 0;
    case Op::LessEqual:
      return order <= 0;
    case Op::Greater:
      return order > 0;
    default:
      return order >= 0;
    }
  }
};

namespace
{
using Node = CDbfExpr::Node;
using NodePtr = std::unique_ptr<Node>;

// Reads one text once, from left to right. Each parse function starts at m_pos, leaves it behind
// what it consumed, and either returns a node or throws through Fail.
class Parser
{
public:
  Parser(std::string_view text, const std::vector<DbfField>& fields) : m_text(text), m_fields(fields) {}

  NodePtr Run()
  {
    NodePtr root = ParseOr();
    SkipBlanks();
    // A complete expression followed by more text is an error: in A = 1 B the parser stops before
    // B and reports it.
    if (m_pos < m_text.size())
      Fail("unexpected '" + std::string(1, m_text[m_pos]) + "'");
    if (root->type != Type::Logical)
      Fail("the expression is not a logical one", 0);
    return root;
  }

private:
  [[noreturn]] void Fail(const std::string& reason) { Fail(reason, m_pos); }
  [[noreturn]] void Fail(const std::string& reason, size_t pos)
  {
    // m_pos counts from 0 and the message from 1, so a failure at index 4 reads "position 5".
    throw ParseError(reason + " at position " + std::to_string(pos + 1));
  }

  void SkipBlanks()
  {
    while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
      ++m_pos;
  }

  // Consumes a keyword or operator when it comes next (dotted words without
  // regard to case).
  bool Accept(std::string_view word)
  {
    // Leading blanks stay consumed even when the word does not match, which is harmless to the
    // next attempt because blanks carry no meaning between tokens.
    SkipBlanks();
    if (!DbfSameName(m_text.substr(m_pos, word.size()), word))
      return false;
    m_pos += word.size();
    return true;
  }

  // Counts one level of nesting for as long as it lives.
  class Nesting
  {
  public:
    explicit Nesting(Parser& parser) : m_parser(parser)
    {
      // If this throws, the destructor does not run and the count stays raised; that has no
      // effect, as Fail ends the whole parse.
      if (++m_parser.m_nesting > kMaxNesting)
        m_parser.Fail("the expression is nested more than " + std::to_string(kMaxNesting) + " levels deep");
    }
    ~Nesting() { --m_parser.m_nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

  private:
    Parser& m_parser;
  };

  // Creates every node of the tree, so the depth limit holds throughout. A leaf has depth 1;
  // children of depth 3 and 1 give a node of depth 4.
  NodePtr Make(Op op, Type type, NodePtr left = nullptr, NodePtr right = nullptr)
  {
    const int depth = 1 + std::max(left ? left->depth : 0, right ? right->depth : 0);
    if (depth > kMaxTreeDepth)
      Fail("the expression has more than " + std::to_string(kMaxTreeDepth) + " levels");
    auto node = std::make_unique<Node>();
    node->depth = depth;
    node->op = op;
    node->type = type;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  void Expect(const NodePtr& node, Type type, const char* what, size_t pos)
  {
    if (node->type != type)
      Fail(std::string(what), pos);
  }

  // ParseOr takes its operands from ParseAnd, so a .OR. b .AND. c groups as a .OR. (b .AND. c).
  NodePtr ParseOr() { return ParseLogicalChain(".OR.", Op::Or, &Parser::ParseAnd); }
  NodePtr ParseAnd() { return ParseLogicalChain(".AND.", Op::And, &Parser::ParseNot); }

  // operand { keyword operand }, every operand logical.
  NodePtr ParseLogicalChain(std::string_view keyword, Op op, NodePtr (Parser::*operand)())
  {
    const size_t start = m_pos;
    NodePtr left = (this->*operand)();
    // The types are checked only once a keyword follows. A lone operand passes through with
    // whatever type it has, which lets parentheses and function arguments hold text or numbers.
    while (Accept(keyword))
    {
      NodePtr right = (this->*operand)();
      const std::string error = std::string(keyword) + " needs logical values";
      Expect(left, Type::Logical, error.c_str(), start);
      Expect(right, Type::Logical, error.c_str(), start);
      // The chain so far becomes the left child, so a .AND. b .AND. c is evaluated from left to
      // right.
      left = Make(op, Type::Logical, std::move(left), std::move(right));
    }
    return left;
  }

  // Sits above the comparisons, so .NOT. A = 1 negates the whole comparison. Calling itself allows
  // repeated negation, which is why each step counts as nesting.
  NodePtr ParseNot()
  {
    const size_t start = m_pos;
    if (Accept(".NOT.") || Accept("!"))
    {
      const Nesting nesting(*this);
      NodePtr operand = ParseNot();
      Expect(operand, Type::Logical, ".NOT. needs a logical value", start);
      return Make(Op::Not, Type::Logical, std::move(operand));
    }
    return ParseComparison();
  }

  NodePtr ParseComparison()
  {
    NodePtr left = ParseTerm();
    // Longer operators stand before their own prefixes. If "<" came before "<=", A <= 5 would be
    // split after "<" and fail at "=".
    static const std::pair<std::string_view, Op> kOps[] = {
        {"==", Op::Equal},        {"<>", Op::NotEqual}, {"!=", Op::NotEqual}, {"<=", Op::LessEqual},
        {">=", Op::GreaterEqual}, {"=", Op::Equal},     {"#", Op::NotEqual},  {"<", Op::Less},
        {">", Op::Greater},       {"$", Op::Contains}};
    SkipBlanks();
    const size_t at = m_pos;
    for (const auto& [text, op] : kOps)
    {
      if (!Accept(text))
        continue;
      NodePtr right = ParseTerm();
      if (left->type != right->type)
        Fail("the two sides of '" + std::string(text) + "' are of different types", at);
      if (op == Op::Contains && left->type != Type::Text)
        Fail("'$' needs text on both sides", at);
      // Takes one comparison at most: in A = B = C the second = is left over and rejected by the
      // caller.
      return Make(op, Type::Logical, std::move(left), std::move(right));
    }
    return left;
  }

  NodePtr ParseTerm()
  {
    SkipBlanks();
    if (m_pos >= m_text.size())
      Fail("the expression ends too early");
    const char c = m_text[m_pos];
    if (c == '(')
    {
      const Nesting nesting(*this);
      ++m_pos;
      NodePtr inner = ParseOr();
      if (!Accept(")"))
        Fail("')' expected");
      return inner;
    }
    if (c == '"' || c == '\'')
      return ParseString(c);
    // A dot starts a number only when a digit follows: .5 is a number, .T. goes on to
    // ParseLogical. A sign belongs to a literal, so -A is refused as a number.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' ||
        (c == '.' && m_pos + 1 < m_text.size() &&
         std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1]))))
      return ParseNumberLiteral();
    if (c == '.')
      return ParseLogical();
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
      return ParseName();
    Fail("unexpected '" + std::string(1, c) + "'");
  }

  // The text runs to the next quote of the same kind. There is no escape, so a text that contains
  // one kind of quote must be enclosed in the other.
  NodePtr ParseString(char quote)
  {
    const size_t start = m_pos++;
    const size_t end = m_text.find(quote, m_pos);
    if (end == std::string_view::npos)
      Fail("the text is not closed", start);
    NodePtr node = Make(Op::Constant, Type::Text);
    node->constant.type = Type::Text;
    node->constant.text.assign(m_text.substr(m_pos, end - m_pos));
    m_pos = end + 1;
    return node;
  }

  NodePtr ParseNumberLiteral()
  {
    const size_t start = m_pos;
    if (m_text[m_pos] == '-' || m_text[m_pos] == '+')
      ++m_pos;
    // The scan admits any number of dots and leaves the judgement to from_chars: for 1.2.3 that
    // stops after 1.2, short of the end, and the literal is refused.
    while (m_pos < m_text.size() &&
           (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.'))
      ++m_pos;
    const std::string_view digits = m_text.substr(start, m_pos - start);
    double value = 0;
    // std::from_chars accepts a leading minus but not a plus.
    const std::string_view unsignedDigits = digits[0] == '+' ? digits.substr(1) : digits;
    const auto [end, ec] =
        std::from_chars(unsignedDigits.data(), unsignedDigits.data() + unsignedDigits.size(), value);
    if (ec != std::errc() || end != unsignedDigits.data() + unsignedDigits.size())
      Fail("'" + std::string(digits) + "' is not a number", start);
    NodePtr node = Make(Op::Constant, Type::Number);
    node->constant.type = Type::Number;
    node->constant.number = value;
    return node;
  }

  NodePtr ParseLogical()
  {
    const size_t start = m_pos;
    for (const char* word : {".T.", ".Y."})
      if (Accept(word))
        return LogicalConstant(true);
    for (const char* word : {".F.", ".N."})
      if (Accept(word))
        return LogicalConstant(false);
    Fail("unknown logical word", start);
  }

  NodePtr LogicalConstant(bool value)
  {
    NodePtr node = Make(Op::Constant, Type::Logical);
    node->constant.logical = value;
    return node;
  }

  NodePtr ParseName()
  {
    const size_t start = m_pos;
    while (m_pos < m_text.size() &&
           (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
      ++m_pos;
    const std::string_view name = m_text.substr(start, m_pos - start);
    SkipBlanks();
    // A name followed by '(' is taken as a function, even if a field has the same name; blanks may
    // stand between them.
    if (m_pos < m_text.size() && m_text[m_pos] == '(')
      return ParseFunction(name, start);
    if (const DbfField* field = DbfFindField(m_fields, name))
    {
      // Types other than N, F and L compare by their stored characters.
      const Type type = field->type == 'N' || field->type == 'F' ? Type::Number
                        : field->type == 'L'                     ? Type::Logical
                                                                 : Type::Text;
      NodePtr node = Make(Op::Field, type);
      node->field = field;
      return node;
    }
    Fail("unknown field '" + std::string(name) + "'", start);
  }

  // Called with m_pos on the opening parenthesis. The argument may be any expression that yields
  // text, including another function call.
  NodePtr ParseFunction(std::string_view name, size_t start)
  {
    static const std::pair<std::string_view, Op> kFunctions[] = {
        {"UPPER", Op::Upper},     {"LOWER", Op::Lower},    {"TRIM", Op::TrimRight},
        {"RTRIM", Op::TrimRight}, {"LTRIM", Op::TrimLeft}, {"ALLTRIM", Op::TrimBoth}};
    for (const auto& [text, op] : kFunctions)
    {
      if (!DbfSameName(text, name))
        continue;
      const Nesting nesting(*this);
      ++m_pos; // '('
      NodePtr argument = ParseOr();
      if (!Accept(")"))
        Fail("')' expected");
      Expect(argument, Type::Text, "the function needs a text", start);
      return Make(op, Type::Text, std::move(argument));
    }
    Fail("unknown function '" + std::string(name) + "'", start);
  }

  std::string_view m_text;
  const std::vector<DbfField>& m_fields;
  size_t m_pos = 0;
  int m_nesting = 0;
};
}

std::unique_ptr<CDbfExpr> CDbfExpr::Parse(std::string_view text, const std::vector<DbfField>& fields)
{
  std::unique_ptr<CDbfExpr> expr(new CDbfExpr);
  expr->m_source.assign(text);
  try
  {
    expr->m_root = Parser(expr->m_source, fields).Run();
    // Runs after Run has succeeded, because it relies on a complete, type-checked tree.
    expr->m_root->MarkFieldText();
  }
  catch (const ParseError& error)
  {
    DbfSetError(DbfError::BadExpression, "Bad filter '" + expr->m_source + "': " + error.what());
    return nullptr;
  }
  return expr;
}

CDbfExpr::~CDbfExpr() = default;

// Parse hands out only expressions with a root, and Run has checked that the root is logical, so
// neither is tested here.
bool CDbfExpr::IsTrue(const uint8_t* record) const
{
  return m_root->Eval(record).logical;
}
