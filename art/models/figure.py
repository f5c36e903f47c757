"""The box-built skinned figures' shared geometry: small vector helpers, the joints' rest positions and a mesh of
flat-shaded boxes and bars, each part following one joint. The driver, the bystander, the passenger and the worker
are built from it (driver.py, passenger.py, worker.py)."""
import math


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(sum(x * x for x in a))
    return scale(a, 1 / length)


def global_positions(joints):
    """Each joint's rest position, from (name, parent, offset) rows listed parents first."""
    out = {}
    for name, parent, offset in joints:
        out[name] = add(out[parent], offset) if parent else offset
    return out


class Mesh:
    def __init__(self, beam_reference=(0, 1, 0)):
        self.parts = {}  # material -> (positions, normals, joints, indices)
        self.beam_reference = beam_reference  # the axis a bar's sides are squared against

    def quad_box(self, centre, axes, material, joint):
        """A box round `centre` with half-edge vectors `axes` (three of them), flat-shaded."""
        positions, normals, joints, indices = self.parts.setdefault(material, ([], [], [], []))
        for a, b, c in ((0, 1, 2), (1, 2, 0), (2, 0, 1)):
            for sign in (1, -1):
                n = scale(axes[a], sign)
                u, v = axes[b], axes[c]
                face = add(centre, n)
                base = len(positions)
                for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    positions.append(add(face, add(scale(u, su), scale(v, sv))))
                    normals.append(norm(n))
                    joints.append(joint)
                # wind counter-clockwise seen from outside
                if sign > 0:
                    indices += [base, base + 1, base + 2, base, base + 2, base + 3]
                else:
                    indices += [base, base + 2, base + 1, base, base + 3, base + 2]

    def box(self, centre, size, material, joint):
        self.quad_box(centre, ((size[0] / 2, 0, 0), (0, size[1] / 2, 0), (0, 0, size[2] / 2)), material, joint)

    def beam(self, a, b, thickness, material, joint):
        """A square bar from point a to point b."""
        along = scale(sub(b, a), 0.5)
        forward = norm(along)
        ref = self.beam_reference
        axis = ref.index(1)
        side = norm(cross(ref, forward)) if abs(forward[axis]) < 0.95 else (1, 0, 0)
        up = cross(forward, side)
        self.quad_box(scale(add(a, b), 0.5), (scale(side, thickness / 2), scale(up, thickness / 2), along), material,
                      joint)
