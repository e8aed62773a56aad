/*
 * Turns calls written in content into WiredCall records and runs them when an event fires.
 * ResolveWiredCall looks up the object and method once and throws on bad content, so InvokeWired
 * has only to check that the target lives, choose the argument and dispatch. Standard exceptions
 * at call time are logged, so the event's remaining calls still run.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

namespace oj {

WiredCall ResolveWiredCall(const DataNode& entry, LoadContext& ctx) {
  const DataNode* callNode = &entry;
  const DataNode* argNode = nullptr;
  if (entry.IsMap()) {
    callNode = entry.Get("call");
    argNode = entry.Get("arg");
    for (auto& [k, v] : entry.map)
      if (k != "call" && k != "arg") throw ContentError(v, "unknown key '" + k + "' in a call (use call and arg)");
    if (!callNode) throw ContentError(entry, "a call needs 'call: path.Method'");
  }
  if (!callNode->IsScalar()) ThrowBadValue(*callNode, "'path.Method'");
  const std::string& text = callNode->scalar;
  // The last dot splits the text: "desk/lid.Open" gives path "desk/lid" and method "Open", while
  // ".Open" has an empty path and means the object being loaded.
  size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot + 1 == text.size())
    throw ContentError(*callNode, "'" + text + "' is not 'path.Method'");
  std::string path = text.substr(0, dot);
  std::string method = text.substr(dot + 1);

  GameObject* object = path.empty() ? ctx.self() : &ctx.ResolveObject(path, *callNode);
  WiredCall call;
  call.text = text;
  call.object = object;
  for (auto& c : object->components()) {
    if (const MethodInfo* m = c->Meta().FindMethod(method)) {
      call.target = c.get();
      call.method = m;
      call.life = c->life();
      break;
    }
  }
  if (!call.method) {
    // SetActive is the object's own method, tried only after its components, so a component method
    // of that name wins.
    if (method != "SetActive") throw ContentError(*callNode, "no component of '" + path + "' has a method " + method);
    call.life = object->life();
    if (!argNode) {
      call.passArgument = true;
    } else {
      call.fixed = ParseBool(*argNode);
    }
    return call;
  }
  call.object = nullptr;
  if (argNode) {
    if (call.method->arity != 1) throw ContentError(*argNode, method + " takes no argument");
    call.fixed = call.method->parseArg(*argNode, ctx);
  } else {
    call.passArgument = call.method->arity == 1;
  }
  return call;
}

void InvokeWired(const WiredCall& call, const CallArg& eventArg) {
  if (!call.life || !call.life->target) return;
  const CallArg& arg = call.passArgument ? eventArg : call.fixed;
  try {
    if (call.method) {
      call.method->call(*call.target, arg);
    } else if (call.object) {
      // Any argument that is not a bool switches the object off.
      const bool* on = std::get_if<bool>(&arg);
      call.object->SetActive(on ? *on : false);
    }
  } catch (const std::exception& e) {
    LogError(DescribeOwner(dynamic_cast<Handled*>(call.target)) + ": " + call.text + ": " + e.what());
  }
}

}  // namespace oj
