// <movra-pond> in React 19's JSX: import 'movra-pond/react' instead of 'movra-pond'.
import type {DetailedHTMLProps, HTMLAttributes} from 'react';
import type {MovraPond, MovraPondAttributes, MovraPondEventHandlers} from './movra-pond.js';

export * from './movra-pond.js';
export {default} from './movra-pond.js';

/** React sets a property where the element has one: play is a method, so a recording is played with ref.current.play(). */
export type MovraPondProps = DetailedHTMLProps<HTMLAttributes<MovraPond>, MovraPond> &
    Omit<MovraPondAttributes, 'play'> & MovraPondEventHandlers;

declare module 'react' {
  namespace JSX {
    interface IntrinsicElements {
      'movra-pond': MovraPondProps;
    }
  }
}
