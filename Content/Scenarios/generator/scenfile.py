# Reads and writes a scenario description as the build reads it: the header
# lines, the terrain rows and the objects with their fields in order.


class Obj:
    def __init__(s, cls, oid, fields, before=None):
        s.cls, s.oid, s.fields = cls, oid, fields
        # comment and blank lines written before the object
        s.before = before if before is not None else ['']

    def get(s, key, default=None):
        for k, v in s.fields:
            if k == key:
                return v
        return default

    def set(s, key, value):
        for i, (k, v) in enumerate(s.fields):
            if k == key:
                s.fields[i] = (k, value)
                return
        raise KeyError('%s has no field %s' % (s.oid, key))

    def values(s, key):
        return [v for k, v in s.fields if k == key]


class ScenFile:
    def __init__(s, path):
        lines = open(path, encoding='utf-8').read().split('\n')
        if lines and lines[-1] == '':
            lines.pop()
        s.header, s.terrain, s.objs = [], [], []
        i = 0
        while lines[i] != 'terrain':
            s.header.append(lines[i])
            i += 1
        i += 1
        while lines[i] != 'end':
            s.terrain.append(list(lines[i]))
            i += 1
        i += 1
        pending = []
        while i < len(lines):
            line = lines[i]
            if line.startswith('object '):
                _, cls, oid = line.split(' ', 2)
                fields = []
                i += 1
                while lines[i] != 'end':
                    key, _, value = lines[i].partition(' ')
                    fields.append((key, value))
                    i += 1
                s.objs.append(Obj(cls, oid, fields, pending))
                pending = []
            else:
                pending.append(line)
            i += 1
        s.trailer = pending

    def head(s, key):
        for line in s.header:
            if line.startswith(key + ' '):
                return line[len(key) + 1:]
        return None

    def set_head(s, key, value):
        for i, line in enumerate(s.header):
            if line.startswith(key + ' '):
                s.header[i] = key + ' ' + value
                return
        raise KeyError(key)

    def find(s, oid):
        for o in s.objs:
            if o.oid == oid:
                return o
        return None

    def of(s, cls):
        return [o for o in s.objs if o.cls == cls]

    def write(s, path):
        out = list(s.header) + ['terrain'] + [''.join(r) for r in s.terrain] + ['end']
        for o in s.objs:
            out += o.before
            out.append('object %s %s' % (o.cls, o.oid))
            out += [('%s %s' % (k, v)).rstrip() for k, v in o.fields]
            out.append('end')
        out += s.trailer
        open(path, 'w', encoding='utf-8').write('\n'.join(out) + '\n')
