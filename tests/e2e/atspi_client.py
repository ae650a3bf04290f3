# SPDX-License-Identifier: MIT
"""What a screen reader sees of the running program, read through AT-SPI (pyatspi), for
test_accessibility.sh. Run with the system's Python, which has Debian's python3-pyatspi.

  atspi_client.py PID check TABLE      every row of TABLE matches an object of the program
  atspi_client.py PID name ROLE NAME   prints the full name of the first object of ROLE whose name
                                       starts with NAME (exit 1 when there is none)
  atspi_client.py PID state ROLE NAME  prints the object's states, space-separated
  atspi_client.py PID act ROLE NAME ACTION    performs the action (Press, Toggle, SetFocus)
  atspi_client.py PID set ROLE NAME VALUE     sets the object's value
  atspi_client.py PID listen FILE      appends "EVENT<TAB>ROLE<TAB>NAME<TAB>DETAIL" to FILE for
                                       every name, value and state change of the program's objects
                                       until killed; writes "ready" first

A TABLE row is tab-separated: ROLE, NAME (exact), then any of value=N, min=N, max=N, states that
must be set (checked, enabled, focusable) or unset (!checked), action=NAME, description=TEXT.
"""
import sys

import pyatspi


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    raise SystemExit(f"no accessible application with process id {pid}")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(obj):
    return obj.getRoleName()


def states(obj):
    state_set = obj.getState()
    return {pyatspi.stateToString(s) for s in state_set.getStates()}


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def find(app, wanted_role, name):
    """The object of that role named NAME, else the first whose name starts with NAME."""
    candidates = [o for o in walk(app) if role(o) == wanted_role and o.name.startswith(name)]
    for obj in candidates:
        if obj.name == name:
            return obj
    if candidates:
        return candidates[0]
    raise SystemExit(f"no {wanted_role} named {name!r}")


def value_of(obj):
    value = obj.queryValue()
    return value.currentValue, value.minimumValue, value.maximumValue


def check_row(app, fields):
    wanted_role, name, *expectations = fields
    matches = [o for o in walk(app) if role(o) == wanted_role and o.name == name]
    if not matches:
        seen = sorted({o.name for o in walk(app) if role(o) == wanted_role})
        return [f"no {wanted_role} named {name!r} (there are: {seen})"]
    if len(matches) > 1:
        return [f"{len(matches)} objects are a {wanted_role} named {name!r}: a listener cannot tell them apart"]
    obj = matches[0]
    problems = []
    for expectation in expectations:
        key, _, wanted = expectation.partition("=")
        if key in ("value", "min", "max"):
            try:
                got = dict(zip(("value", "min", "max"), value_of(obj)))[key]
            except NotImplementedError:
                problems.append(f"{name}: has no value")
                continue
            if got != float(wanted):
                problems.append(f"{name}: {key} is {got:g}, expected {wanted}")
        elif key == "action":
            if wanted not in actions(obj):
                problems.append(f"{name}: no action {wanted} (has {actions(obj)})")
        elif key == "description":
            if obj.description != wanted:
                problems.append(f"{name}: description is {obj.description!r}, expected {wanted!r}")
        elif key.startswith("!"):
            if key[1:] in states(obj):
                problems.append(f"{name}: {key[1:]} is set")
        elif key not in states(obj):
            problems.append(f"{name}: not {key} (states: {sorted(states(obj))})")
    return problems


def check(app, table):
    problems = []
    with open(table, encoding="utf-8") as rows:
        for line in rows:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                problems += check_row(app, line.split("\t"))
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    return 1 if problems else 0


def listen(pid, path):
    out = open(path, "a", encoding="utf-8", buffering=1)

    def on_event(event):
        try:
            source = event.source
            if source is None or source.get_process_id() != pid:
                return
            out.write(f"{event.type}\t{role(source)}\t{source.name}\t{event.detail1}\n")
        except Exception:  # an object that went away meanwhile
            pass

    for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
                 "object:value-changed", "object:state-changed:checked"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    out.write("ready\n")
    pyatspi.Registry.start()


def main():
    pid, command, *args = sys.argv[1:]
    pid = int(pid)
    if command == "listen":
        listen(pid, args[0])
        return 0
    app = program(pid)
    if command == "check":
        return check(app, args[0])
    obj = find(app, args[0], args[1])
    if command == "name":
        print(obj.name)
    elif command == "state":
        print(" ".join(sorted(states(obj))))
    elif command == "act":
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if args[2] not in names:
            raise SystemExit(f"{obj.name}: no action {args[2]} (has {names})")
        action.doAction(names.index(args[2]))
    elif command == "set":
        obj.queryValue().currentValue = float(args[2])
    else:
        raise SystemExit(f"unknown command {command}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
